#pragma once

#include "Game/commerce/activity/ActivityIds.h"
#include "Game/core/reward/QOR_RewardInfo.h"

/// One reward entry of an activity: its condition, how often it can be claimed, what a claim gives and, for an
/// exchange, what it takes.
class QOR_ActivityDraw : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u16 getActivityID() const { return m_activityId; }
    void setActivityID(u16 id) { m_activityId = id; }
    u16 getDrawID() const { return m_drawId; }
    const std::string& getDescription() const { return m_description; }
    /// `activity::kUnlimited` for no limit.
    u16 getMaxDrawTimes() const { return m_maxDrawTimes; }
    u16 getAlreadyDrawTimes() const { return m_alreadyDrawTimes; }
    void setAlreadyDrawTimes(u16 times) { m_alreadyDrawTimes = times; }
    u16 getCanDrawTimes() const { return m_canDrawTimes; }
    void setCanDrawTimes(u16 times) { m_canDrawTimes = times; }
    const QOR_RewardInfo& getRewardInfo() const { return *m_reward; }
    /// Each holds one entry of the exchange's cost.
    const RefList<QOR_RewardInfo>& getExtraRewards() const { return m_extraRewards; }
    activity::Kind getType() const { return m_type; }
    void setType(activity::Kind type) { m_type = type; }

private:
    u16 m_activityId = 0;
    u16 m_drawId = 0;
    std::string m_description;
    u16 m_maxDrawTimes = 0;
    u16 m_alreadyDrawTimes = 0;
    u16 m_canDrawTimes = 0;
    RefPtr<QOR_RewardInfo> m_reward = make<QOR_RewardInfo>();
    RefList<QOR_RewardInfo> m_extraRewards;
    activity::Kind m_type = activity::Kind::Description;
};
