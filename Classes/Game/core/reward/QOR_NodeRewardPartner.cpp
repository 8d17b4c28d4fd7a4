/*
 * Shows a reward that is not an item as a card. setRewardData checks and keeps the reward, and
 * onResetWnd rebuilds the card from it.
 */
#include "Game/core/reward/QOR_NodeRewardPartner.h"

#include "Game/core/Hooks.h"
#include "Game/core/reward/QOR_RewardData.h"

QOR_NodeRewardPartner::QOR_NodeRewardPartner() : CenteredWidget("res/reward_node_pet.ccbi")
{
    bindSize();
    QOR_BIND(m_pNodePartnerUnit);
}

RefPtr<QOR_NodeRewardPartner> QOR_NodeRewardPartner::create(const RefPtr<QOR_RewardData>& reward)
{
    const auto node = make<QOR_NodeRewardPartner>();
    return node && node->setRewardData(reward) ? node : nullptr;
}

bool QOR_NodeRewardPartner::setRewardData(const RefPtr<QOR_RewardData>& reward)
{
    // A refused reward leaves the earlier one and its card in place.
    if (!reward || reward->getType() == RewardType::Item)
        return false;
    m_reward = reward;
    onResetWnd();
    return true;
}

void QOR_NodeRewardPartner::onResetWnd()
{
    // This method is public and can run before a reward is set.
    if (!m_reward)
        return;
    // The old card goes first, or repeated resets would stack cards. If the hook gives none, the
    // holder stays empty.
    m_pNodePartnerUnit->removeAllChildren();
    if (const auto card = hooks::makeRewardCard(m_reward->getValue(), m_reward->getCount()))
        m_pNodePartnerUnit->addChild(card);
}
