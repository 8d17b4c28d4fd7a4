#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_ClientData.h"

#include <array>
#include <string>

/// A configured stage of a chapter.
class QOR_DungeonTemplate : public QOR_ClientData {
public:
    using Monsters = std::array<u16, 6>;

    bool readXmlNode(const QOR_XmlNode& node) override;

    u32 getID() const { return m_id; }
    u16 getNumber() const { return m_number; }
    const std::string& getName() const { return m_name; }
    u16 getActiveNeedPass() const { return m_needPass; }
    u16 getCostEnergy() const { return m_costEnergy; }
    /// Fights per day.
    u16 getMaxTimes() const { return m_maxTimes; }

    i32 getCoin() const { return m_coin; }
    i32 getExpRole() const { return m_expRole; }
    i32 getExpGeneral() const { return m_expGeneral; }
    i32 getAddMorale() const { return m_addMorale; }
    /// Item templates; 0 for none.
    u16 getDropItem1() const { return m_dropItem1; }
    u16 getDropItem2() const { return m_dropItem2; }

    /// The partner template that stands for the stage; 0 for none.
    u32 getDungeon_icon() const { return m_icon; }
    u16 getDungeonLevel() const { return m_level; }
    /// The partner templates on the positions 1 to 6; 0 for an empty one.
    const Monsters& getMonsters() const { return m_monsters; }
    /// One character for each position, '1' for a boss.
    const std::string& getBossList() const { return m_bossList; }
    bool isBossStage() const { return m_bossList != "000000"; }
    /// Empty for the battlefield's own picture.
    const std::string& getBattleBG() const { return m_battleBackground; }

private:
    u32 m_id = 0;
    u16 m_number = 0;
    std::string m_name;
    u16 m_needPass = 0;
    u16 m_costEnergy = 0;
    u16 m_maxTimes = 0;
    i32 m_coin = 0;
    i32 m_expRole = 0;
    i32 m_expGeneral = 0;
    i32 m_addMorale = 0;
    u16 m_dropItem1 = 0;
    u16 m_dropItem2 = 0;
    u32 m_icon = 0;
    u16 m_level = 0;
    Monsters m_monsters{};
    std::string m_bossList;
    std::string m_battleBackground;
};
