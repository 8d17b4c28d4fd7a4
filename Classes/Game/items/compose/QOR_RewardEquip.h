/*
 * Holds one made piece as read from the server: template id, count, level and rank.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// Equipment or debris that composing has made.
class QOR_RewardEquip : public QOR_ServerData {
public:
    // The arguments stand in the order in which the fields arrive.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_typeId, m_count, m_level, m_rank); }

    u16 getTypeId() const { return m_typeId; }
    u16 getCount() const { return m_count; }
    u8 getLevel() const { return m_level; }
    u8 getRank() const { return m_rank; }

private:
    u16 m_typeId = 0;
    u16 m_count = 0;
    u8 m_level = 0;
    u8 m_rank = 0;
};
