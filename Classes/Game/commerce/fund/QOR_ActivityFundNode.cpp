/*
 * Draws one fund tier from its state and passes a tap on as the tier's needed level. Storing a
 * tier redraws the node at once. A tap changes only what is drawn, not the tier's state, so a
 * later reset draws from the data again.
 */
#include "Game/commerce/fund/QOR_ActivityFundNode.h"

#include "Game/core/widgets/QOR_RichText.h"

using namespace fund;

QOR_ActivityFundNode::QOR_ActivityFundNode() : QOR_ResWindow("res/activity_node_fund.ccbi")
{
    bindSize();
    QOR_BIND(m_pSpriteChoose, m_pNodeDescribe, m_pBtnSelect);
    QOR_TAP(onSelectClicked);
}

void QOR_ActivityFundNode::setData(const RefPtr<QOR_ActivityFundData>& tier)
{
    m_tier = tier;
    onResetWnd();
}

void QOR_ActivityFundNode::onResetWnd()
{
    // A reset can come before setData has given the node a tier.
    if (!m_tier)
        return;
    const TierState state = m_tier->getState();
    m_pBtnSelect->setVisible(state != TierState::Claimed);
    m_pSpriteChoose->setVisible(state == TierState::Claimed);
    m_pBtnSelect->setEnabled(state == TierState::Claimable);

    // Each reset builds a new text, so the old one must go first or the two would overlap.
    m_pNodeDescribe->removeAllChildren();
    const Size frame = m_pNodeDescribe->size();
    const auto text = make<QOR_RichText>(frame.width);
    text->setRichText(fillMsg(text::Tier, m_tier->getNeedLv(), m_tier->getGold()));
    text->setAnchor(engine::anchor::Left);
    text->setPosition(Vec2{0, frame.height / 2});
    m_pNodeDescribe->addChild(text);
}

void QOR_ActivityFundNode::onSelectClicked()
{
    if (!m_claim || !m_tier)
        return;
    m_claim(m_tier->getNeedLv());
    // Shown claimed at once; the list that follows says whether it was.
    m_pBtnSelect->setVisible(false);
    m_pSpriteChoose->setVisible(true);
    m_pBtnSelect->setEnabled(false);
}
