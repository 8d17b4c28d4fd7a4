#pragma once

#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/window/FeatureWindow.h"

/// What a draw gave, for a draw of one: the reward at once, and the offer to draw again.
class QOR_FunctionToy;

class QOR_ToyRewardLayerOne : public FeatureWindow<QOR_FunctionToy> {
public:
    QOR_ToyRewardLayerOne();

    static RefPtr<QOR_ToyRewardLayerOne> create(QOR_FunctionToy& toy, const RefList<QOR_RewardInfo>& rewards);
    /// What "draw again" runs; without it the button only closes.
    void setCallMore(Callback callMore) { m_callMore = std::move(callMore); }

    void onResetWnd() override;

private:
    void onCallMoreClicked();
    void onSureClicked();

    RefList<QOR_RewardInfo> m_rewards;
    Callback m_callMore;
    RefPtr<Node> m_pNodeItem;
};
