#include "Game/commerce/fishing/QOR_CheckCaseNodeReward.h"

#include "Game/commerce/fishing/FishingIds.h"
#include "Game/commerce/fishing/QOR_FunctionCheckCase.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"

namespace {

constexpr float kItemsScale = 0.8f;
constexpr float kItemsDrop = 12;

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
    m_pNodeCrit1->setVisible(m_reward->getCrit() == 2);
    m_pNodeCrit2->setVisible(m_reward->getCrit() == 4);
    m_pNodeCrit3->setVisible(m_reward->getCrit() == 8);

    m_pNodeItem->removeAllChildren();
    const auto items = QOR_LayerIconUnitContainer::create(m_reward->getItems());
    m_pNodeGotItem->setVisible(items != nullptr);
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
    if (m_done)
        m_done();
    popWindow();
}
