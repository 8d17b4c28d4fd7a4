#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// The summon box: its gold prices, the sale that may cut them, and the summon item that pays for an item draw.
class QOR_ShopBoxInfo : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_id, m_cost1, m_cost10, m_isOpenActivity, m_discount, m_endTime);
    }

    u16 getID() const { return m_id; }
    void setID(u16 id) { m_id = id; }
    u32 getCost1() const { return m_cost1; }
    void setCost1(u32 cost) { m_cost1 = cost; }
    u32 getCost10() const { return m_cost10; }
    void setCost10(u32 cost) { m_cost10 = cost; }
    bool getisOpenActivity() const { return m_isOpenActivity; }
    void setisOpenActivity(bool open) { m_isOpenActivity = open; }
    /// In tenths of a percent.
    u32 getDiscount() const { return m_discount; }
    void setDiscount(u32 discount) { m_discount = discount; }
    u32 getEndtime() const { return m_endTime; }
    void setEndtime(u32 time) { m_endTime = time; }
    int getNeedCallTimes() const { return m_needCallTimes; }
    void setNeedCallTimes(int times) { m_needCallTimes = times; }
    /// An item template of the summon items' type.
    int getItemID() const { return m_itemId; }
    void setItemID(int id) { m_itemId = id; }
    /// The summon items that one item draw takes.
    int getItemCount() const { return m_itemCount; }
    void setItemCount(int count) { m_itemCount = count; }

private:
    u16 m_id = 0;
    u32 m_cost1 = 0;
    u32 m_cost10 = 0;
    bool m_isOpenActivity = false;
    u32 m_discount = 0;
    u32 m_endTime = 0;
    int m_needCallTimes = 0;
    int m_itemId = 0;
    int m_itemCount = 0;
};
