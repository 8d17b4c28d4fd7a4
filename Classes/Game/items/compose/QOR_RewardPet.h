/*
 * Holds one partner as read from the server, without a count and with a wider type id than
 * equipment has.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// A partner that composing has made.
class QOR_RewardPet : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_typeId, m_level, m_rank); }

    u32 getTypeId() const { return m_typeId; }
    u8 getLevel() const { return m_level; }
    u8 getRank() const { return m_rank; }

private:
    u32 m_typeId = 0;
    u8 m_level = 0;
    u8 m_rank = 0;
};
