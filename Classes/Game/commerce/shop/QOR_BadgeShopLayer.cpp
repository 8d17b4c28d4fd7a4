/*
 * Shows the goods of the badge shop, sorted by whether the player can buy them, and sends their
 * purchases. A cell's buy goes through m_process to BuyItem, which sends a single piece at once
 * and takes any other count through the quantity dialog to BuyItem2. The reply reaches onBuy. The
 * order is worked out once, in the constructor, so a purchase does not move the goods on an open
 * page.
 */
#include "Game/commerce/shop/QOR_BadgeShopLayer.h"

#include "Game/commerce/shop/QOR_FunctionBadgeShop.h"
#include "Game/commerce/shop/ShopPage.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

using namespace shop;

namespace {

// The higher key comes first. Rank is tested before the bought count, so goods out of reach get 2
// even when none are left; with a buy number of 5, a real number of 4 gives 4 and one of 5 gives
// 1.
int orderKey(const QOR_ShopGoodsTemplate& goods)
{
    if (!goods.hasPvPLimit())
        return 3;
    if (!goods.pvpCheck())
        return 2;
    return goods.getRealBuyNum() < goods.getBuyNum() ? 4 : 1;
}

} // namespace

// m_source keeps a reference to m_process, so m_process must stay declared before it and live as
// long.
QOR_BadgeShopLayer::QOR_BadgeShopLayer() : FeatureWindow("res/shop_layer_friends.ccbi"), m_source(kBadgeShop, m_process)
{
    QOR_BIND(m_pShoppropPanel);
    m_process.buyGoods = guarded([this](u16 shopId, u16 goodsId, u8 count) { BuyItem(shopId, goodsId, count); });
    m_source.setGoodArray(sort(m_source.getGoodArray()));
    onReply(msg::BuyReply, &QOR_BadgeShopLayer::onBuy);
}

RefList<QOR_ShopGoodsTemplate> QOR_BadgeShopLayer::sort(const RefList<QOR_ShopGoodsTemplate>& goods)
{
    RefList<QOR_ShopGoodsTemplate> sorted = goods;
    // The sort is stable, so goods with the same key keep the order of the configuration.
    std::ranges::stable_sort(sorted, std::greater{}, [](const auto& entry) { return orderKey(*entry); });
    return sorted;
}

void QOR_BadgeShopLayer::onFinishedInitialize()
{
    m_table = layOutGoods(*m_pShoppropPanel, m_source);
}

void QOR_BadgeShopLayer::BuyItem(u16, u16 goodsId, u8 count)
{
    // Runs on the tap itself, before any reply and even if the dialog is then closed without
    // buying.
    instance<QOR_TutorialManager>().trigpetComplete();
    if (count == 1)
        return sendPurchase(kBadgeShop, goodsId, 1);
    askQuantity(*this, kBadgeShop, goodsId,
                guarded([this](u16 shop, u16 goods, int chosen) { BuyItem2(shop, goods, chosen); }));
}

void QOR_BadgeShopLayer::BuyItem2(u16, u16 goodsId, int count)
{
    sendPurchase(kBadgeShop, goodsId, count);
}

void QOR_BadgeShopLayer::onBuy(const shop::BuyReply& reply)
{
    onPurchaseReply(reply, kBadgeShop, *m_table);
}
