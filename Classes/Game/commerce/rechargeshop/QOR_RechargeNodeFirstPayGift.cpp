/*
 * Puts the first payment's rewards, read from the shop's template rows, as icons into four slots.
 */
#include "Game/commerce/rechargeshop/QOR_RechargeNodeFirstPayGift.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"

namespace {

constexpr int kIconText = 18;

} // namespace

QOR_RechargeNodeFirstPayGift::QOR_RechargeNodeFirstPayGift() : QOR_ResWindow("res/shop_node_firstpay_gift.ccbi")
{
    QOR_BIND(m_pNodeCellSize);
    bindMembers("m_pNode{}", m_slots, 0);
    bindSize("m_pNodeCellSize");
    bindTap("onDetailClicked", [] {});
}

void QOR_RechargeNodeFirstPayGift::onFinishedInitialize()
{
    const RefList<QOR_FirstPayTemplete>& rows = instance<QOR_ShopTemplateData>().getFirstPayTemplates();
    // Stops at the first null row. With six rows only the first four are shown; with two, slots 2
    // and 3 keep what the layout put there.
    for (std::size_t i = 0; i < m_slots.size() && i < rows.size() && rows[i]; ++i) {
        const QOR_FirstPayTemplete& row = *rows[i];
        m_slots[i]->removeAllChildren();
        const RefPtr<QOR_NodeIconUnit> icon = QOR_NodeIconUnit::createByTid(row.getID(), RewardType(row.getType()));
        if (!icon)
            continue;
        // A negative number would wrap when made unsigned, -1 becoming 4294967295, so it is raised
        // to 0 first.
        icon->setDetail(1, 1, u32(std::max(row.getNum(), 0)), kIconText);
        m_slots[i]->addChild(icon);
    }
}
