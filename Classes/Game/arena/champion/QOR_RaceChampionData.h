/*
 * Reads the champion's record from the message buffer and hands out its fields through read-only
 * getters.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// The winner of the last tournament.
class QOR_RaceChampionData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // The arguments stand in the order of the message; moving one would read its bytes into
        // another field and shift the values after it.
        buffer.readFields(m_roleId, m_name, m_title, m_head, m_fightPower, m_familyName);
    }

    /// 0 when nobody has won yet.
    u32 getRoleID() const { return m_roleId; }
    const std::string& getRoleName() const { return m_name; }
    u8 getTitle() const { return m_title; }
    u32 getHead() const { return m_head; }
    u64 getFightPower() const { return m_fightPower; }
    const std::string& getFamilyName() const { return m_familyName; }

private:
    u32 m_roleId = 0;
    std::string m_name;
    u8 m_title = 0;
    u32 m_head = 0;
    u64 m_fightPower = 0;
    std::string m_familyName;
};
