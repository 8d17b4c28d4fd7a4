/*
 * Shows one catch on a card that plays its timeline once, reports that it is done and closes
 * itself. create builds the window, hands it the data and only then fills and starts it;
 * onResetWnd does nothing while there is no data. When the catch has no items the card is made
 * shorter instead of showing an empty area.
 */
#include "Game/commerce/fishing/QOR_CheckCaseNodeReward.h"

#include "Game/commerce/fishing/FishingIds.h"
#include "Game/commerce/fishing/QOR_FunctionCheckCase.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"

namespace {

constexpr float kItemsScale = 0.8f;
constexpr float kItemsDrop = 12;
// The card's height without the lower part, which holds the items' caption and icons.
constexpr float kCardWithoutItems = 180;

// A catch without items needs no room for them: the card loses its lower part, and what it holds keeps its place
// below the card's top edge.
void dropItemsArea(Node& card)
{
    const float drop = card.size().height - kCardWithoutItems;
    // A card already shortened has a drop of 0, so a repeated call does not move the children
    // twice.
    if (drop <= 0)
        return;
    card.setSize(Size{card.size().width, kCardWithoutItems});
    // Heights count from the bottom edge, so every child goes down by as much as the card lost. A
    // card of 300 has a drop of 120: a child at 250 moves to 130, still 50 below the top.
    for (const auto& child : card.children())
        child->setY(child->position().y - drop);
}

} // namespace

QOR_CheckCaseNodeReward::QOR_CheckCaseNodeReward() : FeatureWindow("res/fishing_node_reward.ccbi")
{
    QOR_BIND(m_pTTFExp, m_pTTFCoin, m_pNodeCrit1, m_pNodeCrit2, m_pNodeCrit3, m_pNodeGotItem, m_pNodeItem);
}

RefPtr<QOR_CheckCaseNodeReward> QOR_CheckCaseNodeReward::create(QOR_FunctionCheckCase& fishing,
                                                                const RefPtr<QOR_CheckCaseRewardData>& reward)
{
    const auto popup = fishing.makeWindow<QOR_CheckCaseNodeReward>();
    if (!popup || !reward)
        return nullptr;
    popup->m_reward = reward;
    popup->onResetWnd();
    return popup;
}

void QOR_CheckCaseNodeReward::onResetWnd()
{
    if (!m_reward)
        return;
    m_pTTFCoin->setText(fillMsg(fishing::text::Coin, m_reward->getCoin()));
    m_pTTFExp->setText(fillMsg(fishing::text::Exp, m_reward->getRoleExp()));
    // At most one of the three marks shows; any other value, such as 0, hides them all.
    m_pNodeCrit1->setVisible(m_reward->getCrit() == 2);
    m_pNodeCrit2->setVisible(m_reward->getCrit() == 4);
    m_pNodeCrit3->setVisible(m_reward->getCrit() == 8);

    m_pNodeItem->removeAllChildren();
    const auto items = QOR_LayerIconUnitContainer::create(m_reward->getItems());
    // A null container stands for a catch without items: the caption goes and the card is cut to
    // match.
    m_pNodeGotItem->setVisible(items != nullptr);
    if (!items && m_pNodeGotItem->parent())
        dropItemsArea(*m_pNodeGotItem->parent());
    if (items) {
        const Size size = items->size();
        items->setPosition(Vec2{-size.width * 0.5f, -size.height * 0.5f - kItemsDrop});
        items->setScale(kItemsScale);
        m_pNodeItem->addChild(items);
    }
    animator()->setOnFinished(guarded([this] { onAnimationOver(); }));
    animator()->play("Default Timeline");
}

void QOR_CheckCaseNodeReward::onAnimationOver()
{
    animator()->setOnFinished({});
    // Can be empty, since create starts the timeline before the page gets to set the callback.
    if (m_done)
        m_done();
    popWindow();
}
