#pragma once

#include "Game/commerce/gift/GiftIds.h"
#include "Game/core/net/QOR_ServerData.h"
#include "Game/social/mail/QOR_MailReward.h"

/// One goal of the gift centre: what it needs, whether it has been claimed, and what it gives.
class QOR_DailyRewrd : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_needValue, m_isGet, *m_rewards); }

    u32 getNeedValue() const { return m_needValue; }
    bool getIsGet() const { return m_isGet; }
    void setIsGet(bool got) { m_isGet = got; }
    const QOR_MailReward& getMailRewards() const { return *m_rewards; }
    gift::EGiftType getType() const { return m_type; }
    void setType(gift::EGiftType type) { m_type = type; }
    /// Its list's value when the server sent it.
    u32 getNowValue() const { return m_nowValue; }
    void setNowValue(u32 value) { m_nowValue = value; }

    /// Whether it can be claimed now. Online time goes on counting after the list has come.
    bool getEnable() const;

private:
    u32 m_needValue = 0;
    bool m_isGet = false;
    RefPtr<QOR_MailReward> m_rewards = make<QOR_MailReward>();
    gift::EGiftType m_type{};
    u32 m_nowValue = 0;
};
