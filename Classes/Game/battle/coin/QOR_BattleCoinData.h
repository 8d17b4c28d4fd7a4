#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// The player's day in the coin battle.
class QOR_BattleCoinData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_times, m_coolDown); }

    /// The fights made today.
    u16 getTimes() const { return m_times; }
    void setTimes(u16 times) { m_times = times; }
    /// The server time until which no fight may start.
    u32 getCoolDown() const { return m_coolDown; }
    void setCoolDown(u32 time) { m_coolDown = time; }

private:
    u16 m_times = 0;
    u32 m_coolDown = 0;
};
