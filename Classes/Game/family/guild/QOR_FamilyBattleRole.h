/*
 * Holds the state of a battle participant: identity, position, health, attack and energy figures,
 * and the fights. readMsgBuffer fills all of it from a message, the setters change single fields
 * afterwards, and copy takes over another participant's state as a whole.
 */
#pragma once

#include "Game/family/guild/QOR_FamilyBattleLog.h"

/// One participant of the guild battle, on either side.
class QOR_FamilyBattleRole : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u8 getPos() const { return m_pos; }
    void setPos(u8 pos) { m_pos = pos; }
    u32 getRoleId() const { return m_roleId; }
    void setRoleId(u32 id) { m_roleId = id; }
    u32 getFamilyId() const { return m_familyId; }
    void setFamilyId(u32 id) { m_familyId = id; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    u32 getIconIndex() const { return m_iconIndex; }
    void setIconIndex(u32 index) { m_iconIndex = index; }
    u16 getLevel() const { return m_level; }
    void setLevel(u16 level) { m_level = level; }
    /// 1 once the own family has inspected this participant.
    u8 getUnveiled() const { return m_unveiled; }
    void setUnveiled(u8 unveiled) { m_unveiled = unveiled; }
    u8 getHpPercent() const { return m_hpPercent; }
    void setHpPercent(u8 percent) { m_hpPercent = percent; }
    u8 getAttackCount() const { return m_attackCount; }
    void setAttackCount(u8 count) { m_attackCount = count; }
    u8 getActionAbility() const { return m_actionAbility; }
    void setActionAbility(u8 ability) { m_actionAbility = ability; }
    u8 getEnergyOwner() const { return m_energyOwner; }
    void setEnergyOwner(u8 owner) { m_energyOwner = owner; }
    u8 getEnergyGet() const { return m_energyGet; }
    void setEnergyGet(u8 energy) { m_energyGet = energy; }
    u32 getScore() const { return m_score; }
    void setScore(u32 score) { m_score = score; }
    /// The newest first.
    RefList<QOR_FamilyBattleLog> getBattleLog() const { return m_logs; }
    // Stores the list as given, without sorting. Only readMsgBuffer sorts, so a caller has to pass
    // the newest fight first to keep the order getBattleLog promises.
    void setBattleLog(RefList<QOR_FamilyBattleLog> logs) { m_logs = std::move(logs); }

    // Overwrites the ids and the fights too, while the object itself stays where it is, so a
    // pointer to it sees the new values.
    void copy(const QOR_FamilyBattleRole& other) { *this = other; }

private:
    u8 m_pos = 0;
    u32 m_roleId = 0;
    u32 m_familyId = 0;
    std::string m_name;
    u32 m_iconIndex = 0;
    u16 m_level = 0;
    u8 m_unveiled = 0;
    u8 m_hpPercent = 0;
    u8 m_attackCount = 0;
    u8 m_actionAbility = 0;
    // Starts at 3 and not at 0, so a participant no message has filled can be told from one whose
    // owner is 0.
    u8 m_energyOwner = 3;
    u8 m_energyGet = 0;
    u32 m_score = 0;
    // getBattleLog hands this list out by value, so adding or removing entries in the result does
    // not change the participant.
    RefList<QOR_FamilyBattleLog> m_logs;
};
