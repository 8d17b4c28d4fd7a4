#pragma once

#include "Game/commerce/fund/FundIds.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// A tier of the growth fund: the level that it needs and the gold that it gives.
class QOR_ActivityFundData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_needLevel, m_gold, m_state); }
    void init()
    {
        m_needLevel = 0;
        m_gold = 0;
        m_state = fund::TierState::NotYet;
    }

    u16 getNeedLv() const { return m_needLevel; }
    void setNeedLv(u16 level) { m_needLevel = level; }
    u32 getGold() const { return m_gold; }
    void setGold(u32 gold) { m_gold = gold; }
    fund::TierState getState() const { return m_state; }
    void setState(fund::TierState state) { m_state = state; }

private:
    u16 m_needLevel = 0;
    u32 m_gold = 0;
    fund::TierState m_state = fund::TierState::NotYet;
};
