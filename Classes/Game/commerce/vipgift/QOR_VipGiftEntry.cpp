/*
 * Decides whether the VIP gift icon is marked, and does so again after each shop purchase reply.
 */
#include "Game/commerce/vipgift/QOR_VipGiftEntry.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/commerce/vipgift/QOR_FunctionVipGift.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"

QOR_VipGiftEntry::QOR_VipGiftEntry()
{
    onReply(shop::msg::BuyReply, &QOR_VipGiftEntry::onResetWnd);
}

void QOR_VipGiftEntry::onResetWnd()
{
    QOR_NodeHoverEntry::onResetWnd();
    adjustFlag();
    const QOR_FunctionVipGift* gifts = findFunction<QOR_FunctionVipGift>();
    // The daily reward sets the mark first; the packs below can turn it on but not off.
    m_pNodeFlag2->setVisible(gifts && gifts->getReceived());
    const QOR_ShopTemplate* packs = instance<QOR_ShopTemplateData>().getShopTemplete(shop::kVipGiftShop);
    if (!packs)
        return;
    const int vip = instance<QOR_RoleData>().getVipLevel();
    for (const RefPtr<QOR_ShopGoodsTemplate>& pack : packs->getGoods()) {
        // One pack is enough: 1 bought of 2, with VIP 5 against a limit of 4, sets the mark and
        // ends the search.
        if (pack->getRealBuyNum() < pack->getBuyNum() && vip >= pack->getVipLimit()) {
            m_pNodeFlag2->setVisible(true);
            return;
        }
    }
}
