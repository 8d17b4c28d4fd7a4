/*
 * Shows the reward of a single draw and offers another. create() makes the window, hands it the
 * rewards and fills it; a tap then closes it, and drawing again also runs the stored callback.
 */
#include "Game/commerce/summon/QOR_ToyRewardLayerOne.h"

#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

QOR_ToyRewardLayerOne::QOR_ToyRewardLayerOne() : FeatureWindow("res/reward_layer_one_eff1.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeItem);
    bindClose("onCloseClick");
    QOR_TAP(onCallMoreClicked, onSureClicked);
}

RefPtr<QOR_ToyRewardLayerOne> QOR_ToyRewardLayerOne::create(QOR_FunctionToy& toy,
                                                            const RefList<QOR_RewardInfo>& rewards)
{
    const auto popup = toy.makeWindow<QOR_ToyRewardLayerOne>();
    if (!popup)
        return nullptr;
    popup->m_rewards = rewards;
    // The rewards arrive after the window has been made, so it is filled here by hand.
    popup->onResetWnd();
    return popup;
}

void QOR_ToyRewardLayerOne::onResetWnd()
{
    m_pNodeItem->removeAllChildren();
    if (m_rewards.empty() || m_rewards.front()->getRewardArray().empty())
        return;
    // Just the first reward of the first entry is shown.
    const QOR_RewardData& reward = *m_rewards.front()->getRewardArray().front();
    if (const auto icon = QOR_NodeIconUnit::createByTid(reward.getValue(), reward.getType())) {
        icon->setDetail(1, 0, reward.getCount());
        m_pNodeItem->addChild(icon);
    }
}

void QOR_ToyRewardLayerOne::onCallMoreClicked()
{
    // Copied first, since popWindow() may release this popup and its member with it. The callback
    // runs after the pop, so a new result does not open on top of this one.
    const Callback callMore = m_callMore;
    popWindow();
    if (callMore)
        callMore();
}

void QOR_ToyRewardLayerOne::onSureClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    popWindow();
}
