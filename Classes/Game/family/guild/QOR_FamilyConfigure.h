#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/family/guild/QOR_FamilyBattleData.h"
#include "Game/family/guild/QOR_FamilyBlessData.h"
#include "Game/family/guild/QOR_FamilyBuildingConfig.h"
#include "Game/family/guild/QOR_FamilyChapterData.h"
#include "Game/family/guild/QOR_FamilyConData.h"

#include <map>

/// The guild's fixed data: emblems, buildings and their costs, the battle's schedule, the dungeon, the blessings
/// and the pictures of the ways to contribute.
class QOR_FamilyConfigure : public QOR_NativeData {
public:
    static constexpr const char* kFile = "config/family.xml";

    bool load() override;
    void destroy() override;

    /// In ascending id order.
    const std::map<int, std::string>& getIconMap() const { return iconMap; }
    /// Empty for an id without a row.
    std::string getIconByID(int id) const;
    /// Null when there is none.
    QOR_FamilyBuildingConfig* getBuildingConfigByID(int id) const;
    const QOR_FamilyBattleData& getBattleData() const { return *battleData; }
    const RefList<QOR_FamilyChapterData>& getChapterList() const { return chapterList; }
    /// The first stage of that id in any chapter, or null.
    QOR_FamilyDungenData* getDungenDataByID(u16 id) const;
    /// The row of that rank, else the row of rank 0, else null.
    QOR_FamilyBlessData* getAddBuff(int rank) const;
    /// Empty when there is none.
    std::string getConIconByIndex(u16 index) const;

private:
    std::map<int, std::string> iconMap;
    RefList<QOR_FamilyBuildingConfig> buildingList;
    RefPtr<QOR_FamilyBattleData> battleData = make<QOR_FamilyBattleData>();
    RefList<QOR_FamilyChapterData> chapterList;
    RefList<QOR_FamilyBlessData> blessList;
    RefList<QOR_FamilyConData> conIconList;
};
