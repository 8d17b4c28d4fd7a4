/*
 * Fills one VIP pack cell from its shop template and reports a tap on buy with the goods id.
 * setData writes the texts, compares the player's VIP level with the pack's limit, and builds an
 * icon for the first reward. Price and stock are not checked here; the owner of the callback
 * decides on the purchase.
 */
#include "Game/commerce/vipgift/QOR_NodeVipGift.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

namespace {

/// A pack that gives a partner says so with this reward type.
constexpr u8 kPartnerReward = 0;

} // namespace

QOR_NodeVipGift::QOR_NodeVipGift() : QOR_ResWindow("res/shop_node_vip.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLableTitle, m_pLableCost, m_pLableBuyNum, m_pLableDiscribe, m_pNodeIcon, m_pLabelVipLimit,
             m_pMenuItemBuy, m_pBtBuy);
    bindSize();
    // m_goodsId is read at the tap, so the callback gets the id from the latest setData.
    bindTap("onBuyClicked", [this] {
        if (m_buy)
            m_buy(m_goodsId);
    });
}

void QOR_NodeVipGift::setData(const QOR_ShopGoodsTemplate* pack)
{
    if (!pack)
        return;
    m_goodsId = pack->getGoodsID();
    m_pLableTitle->setText(pack->getName());
    m_pLableCost->setText(std::to_string(pack->getPrice()));
    m_pLableDiscribe->setText(pack->getDesc());
    const QOR_ShopGoodsRewardTemplate* reward = pack->firstReward();
    if (!reward)
        return;
    // The limit itself is enough: with a limit of 3, VIP 3 enables the button and VIP 2 disables
    // it.
    m_pMenuItemBuy->setEnabled(int{instance<QOR_RoleData>().getVipLevel()} >= int{pack->getVipLimit()});
    m_pLabelVipLimit->setText("V" + std::to_string(pack->getVipLimit()));

    // Cleared first, so that filling a cell again does not stack a second icon on the old one.
    m_pNodeIcon->removeAllChildren();
    // The value is an item id or a partner id depending on the reward's type. An id without a
    // template leaves the icon node empty.
    const auto id = u32(reward->getRewardValue());
    if (reward->isItem()) {
        if (QOR_ItemTemplate* item = findItemTemplate(id)) {
            QOR_ItemNodeIcon* icon = m_pNodeIcon->emplaceChild<QOR_ItemNodeIcon>();
            icon->setItemTemplate(item, 1, 0);
            icon->setTouchEnableEx(true);
        }
    } else if (reward->getRewardType() == kPartnerReward) {
        if (QOR_PartnerTemplate* partner = findPartnerTemplate(id)) {
            QOR_PartnerNodeIcon* icon = m_pNodeIcon->emplaceChild<QOR_PartnerNodeIcon>();
            icon->setPartnerTemplate(partner, 1, 0);
            icon->setTouchEnableEx(true);
        }
    }
}
