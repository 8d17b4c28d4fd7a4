#pragma once

#include "Game/core/reward/RewardPopup.h"

/// The popup that lists what the server has granted. It fits its height to the rewards, and scrolls when there
/// are many. Empty, its view is 480 x 296.
///
///     pushWindow(QOR_LayerIconRewardMore::create(rewards));
class QOR_LayerIconRewardMore : public RewardPopup {
public:
    /// Another layout is best made from the template "reward-popup".
    explicit QOR_LayerIconRewardMore(std::string layoutPath = "res/reward_layer_more.ccbi");

    static RefPtr<QOR_LayerIconRewardMore> create() { return make<QOR_LayerIconRewardMore>(); }
    /// Null without rewards.
    static RefPtr<QOR_LayerIconRewardMore> create(const RewardList& rewards)
    {
        return createWith<QOR_LayerIconRewardMore>(rewards);
    }

protected:
    void setContainerWidthAdjustSize(const RefPtr<Node>& grid) override;
    void onFinishedInitialize() override;
    void onEnter() override;

private:
    /// How much higher than its layout the popup is; negative when it is lower.
    void setGrowth(float growth);

    float m_growth = 0;
    RefPtr<NineSlice> m_pScaleBk;
    RefPtr<NineSlice> m_pScaleTitle;
};
