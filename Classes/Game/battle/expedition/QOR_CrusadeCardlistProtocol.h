#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// One partner in the lineup of an expedition's opponent.
class QOR_CrusadeCardlistProtocol : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_quality, m_level, m_typeId, m_position); }

    /// The partner's rank.
    u16 getQuality() const { return m_quality; }
    u16 getLevel() const { return m_level; }
    u32 getTypeID() const { return m_typeId; }
    /// From 1.
    u8 getPos() const { return m_position; }

private:
    u16 m_quality = 0;
    u16 m_level = 0;
    u32 m_typeId = 0;
    u8 m_position = 0;
};
