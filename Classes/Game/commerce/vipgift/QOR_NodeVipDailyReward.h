#pragma once

#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The day's VIP reward and the button that claims it.
class QOR_NodeVipDailyReward : public QOR_ResWindow {
public:
    QOR_NodeVipDailyReward();

    void setCanGet(bool canGet);
    /// Says so when the day has no reward.
    void setRewardData(const RewardList& rewards);
    void setReceiveCallback(Callback receive) { m_receive = std::move(receive); }

private:
    void onFinishedInitialize() override;

    Callback m_receive;
    RefPtr<Label> m_pLabelVipLevel;
    RefPtr<Node> m_pNodeReward;
    RefPtr<MenuItem> m_pMenuReceive;
};
