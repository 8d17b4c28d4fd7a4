#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// Goods on sale in the family shop.
class QOR_FamilySellData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_sellId, m_leftBuyTimes); }

    /// A row of the shop goods table.
    u16 getSellID() const { return m_sellId; }
    u8 getLeftBuyTimes() const { return m_leftBuyTimes; }
    void setLeftBuyTimes(u8 times) { m_leftBuyTimes = times; }

private:
    u16 m_sellId = 0;
    u8 m_leftBuyTimes = 0;
};
