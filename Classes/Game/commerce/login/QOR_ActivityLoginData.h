#pragma once

#include "Game/commerce/login/LoginIds.h"
#include "Game/core/reward/QOR_RewardInfo.h"

/// One day of the login reward: its number, whether it can be claimed, and what it gives.
class QOR_ActivityLoginData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_day, m_state);
        m_reward->readMsgBuffer(buffer);
    }
    void init()
    {
        m_day = 0;
        m_state = login::DayState::NotYet;
        m_reward = make<QOR_RewardInfo>();
    }

    u8 getDay() const { return m_day; }
    void setDay(u8 day) { m_day = day; }
    login::DayState getState() const { return m_state; }
    void setState(login::DayState state) { m_state = state; }
    const QOR_RewardInfo& getReward() const { return *m_reward; }

private:
    u8 m_day = 0;
    login::DayState m_state = login::DayState::NotYet;
    RefPtr<QOR_RewardInfo> m_reward = make<QOR_RewardInfo>();
};
