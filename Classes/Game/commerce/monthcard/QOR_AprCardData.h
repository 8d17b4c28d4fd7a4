#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// The month card: what was paid towards it, its price, and the days and gold it still gives.
class QOR_AprCardData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_payGold, m_leftDay, m_isDraw, m_needPayGold, m_monthPrice, m_getGold);
    }

    u32 getPayGold() const { return m_payGold; }
    void setPayGold(u32 gold) { m_payGold = gold; }
    /// 0 while no card runs.
    u8 getLeftDay() const { return m_leftDay; }
    void setLeftDay(u8 days) { m_leftDay = days; }
    bool getIsDraw() const { return m_isDraw; }
    void setIsDraw(bool drawn) { m_isDraw = drawn; }
    u16 getNeedPayGold() const { return m_needPayGold; }
    void setNeedPayGold(u16 gold) { m_needPayGold = gold; }
    u16 getMonthPrice() const { return m_monthPrice; }
    void setMonthPrice(u16 price) { m_monthPrice = price; }
    u16 getGetGold() const { return m_getGold; }
    void setGetGold(u16 gold) { m_getGold = gold; }

private:
    u32 m_payGold = 0;
    u8 m_leftDay = 0;
    bool m_isDraw = false;
    u16 m_needPayGold = 0;
    u16 m_monthPrice = 0;
    u16 m_getGold = 0;
};
