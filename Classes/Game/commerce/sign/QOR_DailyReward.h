#pragma once

#include "Game/commerce/sign/SignIds.h"
#include "Game/core/net/QOR_ServerData.h"

/// An entry of the daily list. That of the daily sign-in holds the sign-in day, counted from 1, and whether today's
/// sign-in has been taken.
class QOR_DailyReward : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_type, m_value, m_isGet); }

    u8 getType() const { return m_type; }
    void setType(u8 type) { m_type = type; }
    u8 getValue() const { return m_value; }
    void setValue(u8 value) { m_value = value; }
    u8 getIsGet() const { return m_isGet; }
    void setIsGet(u8 isGet) { m_isGet = isGet; }

private:
    u8 m_type = 0;
    u8 m_value = 0;
    u8 m_isGet = 0;
};
