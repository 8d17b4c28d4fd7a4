/*
 * Loads the guild's XML file into a map and several lists, then answers lookups by id, rank or
 * index from them. load has to run before the lookups can find anything. Objects are returned as
 * plain pointers into the lists, so callers should not keep them across another load or destroy.
 */
#include "Game/family/guild/QOR_FamilyConfigure.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_FamilyConfigure::load()
{
    const auto file = QOR_XmlFile::create(kFile);
    const auto roots = file.select("family");
    // Each root adds its emblems and replaces the other lists.
    for (const QOR_XmlNode& root : roots) {
        // An id that occurs again takes the later picture.
        for (const QOR_XmlNode& icon : root.select("icons|icon"))
            iconMap[icon.get<int>("id")] = icon.get<std::string>("pic");
        buildingList = root.readNodesByName<QOR_FamilyBuildingConfig>("buildings|building");
        // A new object for each root keeps values of an earlier root out, while several battle
        // nodes of one root are read into the same object.
        battleData = make<QOR_FamilyBattleData>();
        for (const QOR_XmlNode& battle : root.select("battle"))
            battleData->readXmlNode(battle);
        chapterList = root.readNodesByName<QOR_FamilyChapterData>("chapters|chapter");
        blessList = root.readNodesByName<QOR_FamilyBlessData>("blesss|bless");
        conIconList = root.readNodesByName<QOR_FamilyConData>("builds|build");
    }
    // One family root is enough for success, even if its lists turn out empty.
    return !roots.empty();
}

void QOR_FamilyConfigure::destroy()
{
    // iconMap and battleData are kept, so getIconByID and getBattleData still answer after this.
    buildingList.clear();
    chapterList.clear();
    blessList.clear();
    conIconList.clear();
}

std::string QOR_FamilyConfigure::getIconByID(int id) const
{
    const auto found = iconMap.find(id);
    return found == iconMap.end() ? std::string() : found->second;
}

QOR_FamilyBuildingConfig* QOR_FamilyConfigure::getBuildingConfigByID(int id) const
{
    for (const auto& building : buildingList) {
        if (building->getID() == id)
            return building.get();
    }
    return nullptr;
}

QOR_FamilyDungenData* QOR_FamilyConfigure::getDungenDataByID(u16 id) const
{
    for (const auto& chapter : chapterList) {
        if (QOR_FamilyDungenData* stage = chapter->getDungenDataByID(id))
            return stage;
    }
    return nullptr;
}

QOR_FamilyBlessData* QOR_FamilyConfigure::getAddBuff(int rank) const
{
    QOR_FamilyBlessData* fallback = nullptr;
    for (const auto& blessing : blessList) {
        if (blessing->getRank() == rank)
            return blessing.get();
        // Remembers the first row of rank 0 but goes on, since an exact match may still follow.
        // With rows of rank 0, 1 and 2, rank 2 gets its own row and rank 9 gets the row of rank 0.
        if (!fallback && blessing->getRank() == 0)
            fallback = blessing.get();
    }
    return fallback;
}

std::string QOR_FamilyConfigure::getConIconByIndex(u16 index) const
{
    for (const auto& icon : conIconList) {
        if (icon->getID() == index)
            return icon->getPic();
    }
    return {};
}
