#pragma once

#include "Game/commerce/gift/QOR_DailyRewrd.h"

/// The goals of one kind, and where the player stands.
class QOR_DailyRewrdInfo : public QOR_ServerData {
public:
    /// Past login days can no longer be claimed, so they read as claimed.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    gift::EGiftType getType() const { return m_type; }
    void setType(gift::EGiftType type) { m_type = type; }
    u32 getNowValue() const { return m_nowValue; }
    void setNowValue(u32 value) { m_nowValue = value; }
    const RefList<QOR_DailyRewrd>& getRewards() const { return m_entries; }
    RefList<QOR_DailyRewrd>& getRewards() { return m_entries; }
    /// Takes the other's kind, value and goals.
    void replaceWith(const QOR_DailyRewrdInfo& other);

    /// Null when none needs that.
    QOR_DailyRewrd* getRewardByNeedValue(u32 need) const;
    int getUnGetCount() const;
    int getEnableCount() const;

private:
    gift::EGiftType m_type{};
    u32 m_nowValue = 0;
    RefList<QOR_DailyRewrd> m_entries;
};
