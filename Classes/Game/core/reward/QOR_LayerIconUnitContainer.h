#pragma once

#include "Game/core/Ui.h"
#include "Game/core/reward/QOR_RewardData.h"

/// One row of reward icons, each 136 x 148. Its origin is its bottom-left corner, and it scales about its centre.
class QOR_LayerIconUnitContainer : public engine::Layer {
public:
    explicit QOR_LayerIconUnitContainer(const RewardList& rewards);

    /// Null without rewards.
    static RefPtr<QOR_LayerIconUnitContainer> create(const RewardList& rewards);

    /// Centres the icons in that width, or grows wider to hold them all.
    void setSize(Size size) override;
    /// Lines the icons up from `left`.
    void setPostionOffset(float left);

private:
    Size m_unitSize;
};
