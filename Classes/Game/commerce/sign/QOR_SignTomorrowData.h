#pragma once

#include "Game/commerce/sign/QOR_SignTomorrowReward.h"
#include "Game/core/config/QOR_NativeData.h"

/// The featured rewards of the first sign-in days, and the last day for which the next one is previewed.
class QOR_SignTomorrowData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_rewards.clear(); }

    int getDayLimit() const { return m_dayLimit; }
    void setDayLimit(int day) { m_dayLimit = day; }
    /// The first row for that day; null when there is none.
    QOR_SignTomorrowReward* getRewardBySignDay(int day) const;

private:
    int m_dayLimit = 0;
    RefList<QOR_SignTomorrowReward> m_rewards;
};
