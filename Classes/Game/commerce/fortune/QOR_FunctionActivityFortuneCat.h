#pragma once

#include "Game/commerce/fortune/FortuneIds.h"
#include "Game/core/function/QOR_Function.h"

/// The fortune cat: a timed lottery that turns a price in gold into a prize, a few times while it runs.
class QOR_FunctionActivityFortuneCat : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::ActivityFortuneCat;

    QOR_FunctionActivityFortuneCat();

    static void requestActivityFortuneCatInfo();
    static void sendGetReward();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { requestActivityFortuneCatInfo(); }
    bool getIsOpened() override { return isOpen(); }

    bool isOpen() const;
    /// Open, with draws left.
    bool checkRewardAvailable() const { return isOpen() && m_leftTimes != 0; }
    bool checkRedPoint() const { return checkRewardAvailable(); }

    u32 getActivityBeganTime() const { return m_beginTime; }
    u32 getActivityEndTime() const { return m_endTime; }
    u32 getMaxGoldReward() const { return m_maxGoldReward; }
    u8 getLeftTimes() const { return m_leftTimes; }
    /// The price of one draw.
    u32 getGoldNeed() const { return m_goldNeed; }
    /// The amount that the drum shows.
    u32 getGoldGet() const { return m_goldGet; }

private:
    void onState(QOR_MsgBuffer& reply);
    void onDraw(const fortune::DrawReply& reply);

    u32 m_beginTime = 0;
    u32 m_endTime = 0;
    u32 m_maxGoldReward = 0;
    u8 m_leftTimes = 0;
    u32 m_goldNeed = 0;
    u32 m_goldGet = 0;
};
