#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// One level of the daily battle that the server offers today.
class QOR_BattleDailyInfo : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_dungeonId, m_level); }

    u32 getDungeonID() const { return m_dungeonId; }
    /// The role level from which it may be played.
    u16 getLevel() const { return m_level; }

private:
    u32 m_dungeonId = 0;
    u16 m_level = 0;
};
