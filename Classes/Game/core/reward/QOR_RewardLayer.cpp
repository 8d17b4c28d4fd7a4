/*
 * Shows rewards silently at a fixed height: its override places the grid directly, bypassing the
 * parent's growth and the choice of scroll direction.
 */
#include "Game/core/reward/QOR_RewardLayer.h"

QOR_RewardLayer::QOR_RewardLayer() : QOR_LayerIconRewardMore("res/reward_layer_moreNew.ccbi")
{
    setPlaysSound(false);
}

void QOR_RewardLayer::setContainerWidthAdjustSize(const RefPtr<Node>& grid)
{
    setViewContainer(grid);
    root()->setY(120);
    getScrollView().setTouchEnabled(false);
    getScrollView().setPosition({0, 35});
}
