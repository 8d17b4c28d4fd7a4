#pragma once

#include "Game/commerce/login/QOR_ActivityLoginData.h"
#include "Game/core/function/QOR_Function.h"

/// The login reward: a timed activity that gives one reward for each day on which the player comes.
class QOR_FunctionActivityLogin : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::ActivityLogin;

    QOR_FunctionActivityLogin();

    static void requestActivityLoginList();
    static void sendGetReward();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { requestActivityLoginList(); }
    bool getIsOpened() override { return checkOpen(); }

    bool checkOpen() const;
    /// Some day can be claimed.
    bool checkRewardAvailable() const;

    u32 getActivityBeganTime() const { return m_beginTime; }
    u32 getActivityEndTime() const { return m_endTime; }
    /// The day of the last claim; 0 before one.
    u8 getRewardDay() const { return m_rewardDay; }
    const RefList<QOR_ActivityLoginData>& getDays() const { return m_days; }
    QOR_ActivityLoginData* getRewardData(std::size_t index) const;
    /// The last day's reward; null without days.
    const QOR_RewardInfo* getLastReward() const;
    /// The reward of the day last claimed; null when there is none.
    const QOR_RewardInfo* getCurReward() const;

private:
    void onDays(QOR_MsgBuffer& reply);
    void onClaim(const login::ClaimReply& reply);

    RefList<QOR_ActivityLoginData> m_days;
    u32 m_beginTime = 0;
    u32 m_endTime = 0;
    u8 m_rewardDay = 0;
};
