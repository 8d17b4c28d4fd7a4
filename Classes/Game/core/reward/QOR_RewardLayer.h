#pragma once

#include "Game/core/reward/QOR_LayerIconRewardMore.h"

/// The preview of rewards yet to be earned: a silent popup with a fixed row of up to four icons.
class QOR_RewardLayer : public QOR_LayerIconRewardMore {
public:
    QOR_RewardLayer();

    /// Null without rewards.
    static RefPtr<QOR_RewardLayer> create(const RewardList& rewards) { return createWith<QOR_RewardLayer>(rewards); }

private:
    void setContainerWidthAdjustSize(const RefPtr<Node>& grid) override;
};
