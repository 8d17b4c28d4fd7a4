#include "Game/family/guild/QOR_FamilyConfigure.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_FamilyConfigure::load()
{
    const auto file = QOR_XmlFile::create(kFile);
    const auto roots = file.select("family");
    // Each root adds its emblems and replaces the other lists.
    for (const QOR_XmlNode& root : roots) {
        for (const QOR_XmlNode& icon : root.select("icons|icon"))
            m_iconMap[icon.get<int>("id")] = icon.get<std::string>("pic");
        m_buildings = root.readNodesByName<QOR_FamilyBuildingConfig>("buildings|building");
        m_battleData = make<QOR_FamilyBattleData>();
        for (const QOR_XmlNode& battle : root.select("battle"))
            m_battleData->readXmlNode(battle);
        m_chapters = root.readNodesByName<QOR_FamilyChapterData>("chapters|chapter");
        m_blessings = root.readNodesByName<QOR_FamilyBlessData>("blesss|bless");
        m_conIcons = root.readNodesByName<QOR_FamilyConData>("builds|build");
    }
    return !roots.empty();
}

void QOR_FamilyConfigure::destroy()
{
    m_buildings.clear();
    m_chapters.clear();
    m_blessings.clear();
    m_conIcons.clear();
}

std::string QOR_FamilyConfigure::getIconByID(int id) const
{
    const auto found = m_iconMap.find(id);
    return found == m_iconMap.end() ? std::string() : found->second;
}

QOR_FamilyBuildingConfig* QOR_FamilyConfigure::getBuildingConfigByID(int id) const
{
    for (const auto& building : m_buildings) {
        if (building->getID() == id)
            return building.get();
    }
    return nullptr;
}

QOR_FamilyDungenData* QOR_FamilyConfigure::getDungenDataByID(u16 id) const
{
    for (const auto& chapter : m_chapters) {
        if (QOR_FamilyDungenData* stage = chapter->getDungenDataByID(id))
            return stage;
    }
    return nullptr;
}

QOR_FamilyBlessData* QOR_FamilyConfigure::getAddBuff(int rank) const
{
    QOR_FamilyBlessData* fallback = nullptr;
    for (const auto& blessing : m_blessings) {
        if (blessing->getRank() == rank)
            return blessing.get();
        if (!fallback && blessing->getRank() == 0)
            fallback = blessing.get();
    }
    return fallback;
}

std::string QOR_FamilyConfigure::getConIconByIndex(u16 index) const
{
    for (const auto& icon : m_conIcons) {
        if (icon->getID() == index)
            return icon->getPic();
    }
    return {};
}
