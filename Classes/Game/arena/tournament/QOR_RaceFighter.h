/*
 * Holds one group player as read from a server message, with read-only access to the fields. Until
 * a message is read, the numbers are zero and the name is empty.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// A player of one tournament group.
class QOR_RaceFighter : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // The argument order is the order on the wire, so it must match the server's message.
        buffer.readFields(m_roleId, m_name, m_fightPower, m_level, m_sex, m_title, m_head);
    }

    u32 getRoleId() const { return m_roleId; }
    const std::string& getRoleName() const { return m_name; }
    u64 getFightPower() const { return m_fightPower; }
    u16 getRoleLevel() const { return m_level; }
    bool getIsMale() const { return m_sex != 0; }
    u8 getTitle() const { return m_title; }
    u32 getHead() const { return m_head; }

private:
    u32 m_roleId = 0;
    std::string m_name;
    u64 m_fightPower = 0;
    u16 m_level = 0;
    u8 m_sex = 0;
    u8 m_title = 0;
    u32 m_head = 0;
};
