#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// The player's result on one stage.
class QOR_Dungeon : public QOR_ServerData {
public:
    QOR_Dungeon() = default;
    QOR_Dungeon(u32 id, u16 restTimes, u8 bestScore) : m_id(id), m_restTimes(restTimes), m_bestScore(bestScore) {}

    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_id, m_restTimes, m_bestScore); }

    u32 getDungeonID() const { return m_id; }
    /// The fights left today.
    u16 getRestTimes() const { return m_restTimes; }
    void useTimes(u16 count) { m_restTimes -= std::min(count, m_restTimes); }
    /// In stars; 0 until the stage is won.
    u8 getBestScore() const { return m_bestScore; }
    void setBestScore(u8 stars) { m_bestScore = stars; }

private:
    u32 m_id = 0;
    u16 m_restTimes = 0;
    u8 m_bestScore = 0;
};
