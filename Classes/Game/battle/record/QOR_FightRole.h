/*
 * Identifies who fights on one side of a battle, filled from a message or through the setters.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// The owner of one side of a battle.
class QOR_FightRole : public QOR_ServerData {
public:
    // The order of the arguments is the order of the fields in the message, so a reordering breaks
    // the decoding.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_roleId, m_name, m_level, m_fightPower); }

    u64 getRoleID() const { return m_roleId; }
    void setRoleID(u64 roleId) { m_roleId = roleId; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    u16 getLevel() const { return m_level; }
    void setLevel(u16 level) { m_level = level; }
    u32 getFightPower() const { return m_fightPower; }
    void setFightPower(u32 power) { m_fightPower = power; }

private:
    u64 m_roleId = 0;
    std::string m_name;
    u16 m_level = 0;
    u32 m_fightPower = 0;
};
