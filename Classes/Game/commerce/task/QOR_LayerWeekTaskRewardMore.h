#pragma once

#include "Game/core/reward/QOR_LayerIconRewardMore.h"

/// What an activity box or a week task gives. It chimes only when asked to, as when the box can be opened.
class QOR_LayerWeekTaskRewardMore : public QOR_LayerIconRewardMore {
public:
    QOR_LayerWeekTaskRewardMore() : QOR_LayerIconRewardMore("res/up_reward_layer_more3.ccbi") {}

    /// Null without rewards.
    static RefPtr<QOR_LayerWeekTaskRewardMore> create(const RewardList& rewards, bool sound);

protected:
    void onEnter() override;

private:
    bool m_sound = false;
};
