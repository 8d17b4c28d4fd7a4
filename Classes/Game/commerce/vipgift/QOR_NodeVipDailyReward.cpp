/*
 * Shows the player's VIP level and the day's rewards, and passes a tap on the claim button to its
 * owner. The panel sends no request itself: the owner sets the callback, the rewards and whether
 * claiming is allowed.
 */
#include "Game/commerce/vipgift/QOR_NodeVipDailyReward.h"

#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"
#include "Game/commerce/vipgift/VipGiftIds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"
#include "Game/core/role/QOR_RoleData.h"

namespace {

constexpr float kStripScale = 0.9F;

} // namespace

QOR_NodeVipDailyReward::QOR_NodeVipDailyReward() : QOR_ResWindow("res/vip_node_get.ccbi")
{
    QOR_BIND(m_pLabelVipLevel, m_pNodeReward, m_pMenuReceive);
    // The callback is looked up at the tap, since the owner sets it after construction; without
    // one the tap does nothing.
    bindTap("onClickReceive", [this] {
        if (m_receive)
            m_receive();
    });
    bindTap("onCheckVipRightClicked", [] { QOR_VipLayerDescription::show(); });
}

void QOR_NodeVipDailyReward::onFinishedInitialize()
{
    m_pLabelVipLevel->setText("V" + std::to_string(instance<QOR_RoleData>().getVipLevel()));
}

void QOR_NodeVipDailyReward::setCanGet(bool canGet)
{
    m_pMenuReceive->setEnabled(canGet);
}

void QOR_NodeVipDailyReward::setRewardData(const RewardList& rewards)
{
    // An empty list gives a message and adds no strip.
    if (rewards.empty())
        return showMessage(vipgift::text::NoRewardToday);
    const RefPtr<QOR_LayerIconUnitContainer> strip = QOR_LayerIconUnitContainer::create(rewards);
    if (!strip)
        return;
    strip->setScale(kStripScale);
    strip->setSize(m_pNodeReward->size());
    m_pNodeReward->addChild(strip);
}
