#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One slot of the treasure shop.
class QOR_Treasure : public QOR_ServerData {
public:
    static constexpr u8 kItem = 1;

    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_type, m_typeId, m_num, m_costType, m_costValue, m_bought, m_index);
    }

    /// 1 for an item, else a partner.
    u8 getType() const { return m_type; }
    u16 getTypeID() const { return m_typeId; }
    u32 getNum() const { return m_num; }
    u8 getCostType() const { return m_costType; }
    /// The price of one.
    u32 getCostValue() const { return m_costValue; }
    bool getBought() const { return m_bought; }
    void setBought(bool bought) { m_bought = bought; }
    /// What the server calls the slot.
    u8 getIndex() const { return m_index; }

private:
    u8 m_type = 0;
    u16 m_typeId = 0;
    u32 m_num = 0;
    u8 m_costType = 0;
    u32 m_costValue = 0;
    bool m_bought = false;
    u8 m_index = 0;
};
