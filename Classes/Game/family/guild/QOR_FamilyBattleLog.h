/*
 * Decodes the record of a fight from a server message into plain fields, which the setters can
 * also fill one by one. QOR_FamilyBattleRole reads whole lists of these records and sorts them by
 * their timestamp.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One fight of the guild battle.
class QOR_FamilyBattleLog : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        u8 outcome = 0;
        buffer.readFields(m_timeStamp, m_attackName, m_defendName, m_replayId, outcome);
        // The message codes a win as 0, so 0 gives true, while 1 or any other value gives false.
        m_win = outcome == 0;
    }

    u32 getTimeStamp() const { return m_timeStamp; }
    void setTimeStamp(u32 time) { m_timeStamp = time; }
    const std::string& getAttackName() const { return m_attackName; }
    void setAttackName(std::string name) { m_attackName = std::move(name); }
    const std::string& getDefendName() const { return m_defendName; }
    void setDefendName(std::string name) { m_defendName = std::move(name); }
    u64 getReplayId() const { return m_replayId; }
    void setReplayId(u64 id) { m_replayId = id; }
    /// Whether the attacker won.
    bool getWin() const { return m_win; }
    void setWin(bool win) { m_win = win; }

private:
    u32 m_timeStamp = 0;
    std::string m_attackName;
    std::string m_defendName;
    u64 m_replayId = 0;
    bool m_win = false;
};
