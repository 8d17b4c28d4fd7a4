/*
 * Shows the everyday goods and sends their purchases. A cell's buy goes through m_process to
 * BuyItem, then straight to the server or by way of the quantity dialog and BuyItem2, and the
 * reply reaches onBuy.
 */
#include "Game/commerce/shop/QOR_ItemShopLayer.h"

#include "Game/commerce/shop/QOR_FunctionItemShop.h"
#include "Game/commerce/shop/ShopPage.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace shop;

QOR_ItemShopLayer::QOR_ItemShopLayer() : FeatureWindow("res/shop_layer_friends.ccbi"), m_source(kItemShop, m_process)
{
    QOR_BIND(m_pShoppropPanel);
    m_process.buyGoods = guarded([this](u16 shopId, u16 goodsId, u8 count) { BuyItem(shopId, goodsId, count); });
    // This page does nothing when goods are to be shown, but the callback still has a target to
    // call.
    m_process.showGoods = [](QOR_ShopGoodsTemplate&) {};
    onReply(msg::BuyReply, &QOR_ItemShopLayer::onBuy);
}

void QOR_ItemShopLayer::onFinishedInitialize()
{
    m_table = layOutGoods(*m_pShoppropPanel, m_source);
    startTimer(&QOR_ItemShopLayer::checkIsGuiding, Timing::everyFrame());
    // Checks at once, so that the list does not wait a frame for its state. The timer is started
    // first because this check may already stop it.
    checkIsGuiding();
}

void QOR_ItemShopLayer::checkIsGuiding()
{
    // While the tutorial points at a cell the list must not move under it.
    const bool guiding = instance<QOR_TutorialManager>().getIsGuiding();
    m_table->setTouchEnabled(!guiding);
    if (!guiding)
        stopTimer(&QOR_ItemShopLayer::checkIsGuiding);
}

void QOR_ItemShopLayer::BuyItem(u16 shopId, u16 goodsId, u8 count)
{
    if (count == 1)
        return sendPurchase(shopId, goodsId, 1);
    askQuantity(*this, shopId, goodsId,
                guarded([this](u16 shop, u16 goods, int chosen) { BuyItem2(shop, goods, chosen); }));
}

void QOR_ItemShopLayer::BuyItem2(u16 shopId, u16 goodsId, int count)
{
    sendPurchase(shopId, goodsId, count);
}

void QOR_ItemShopLayer::onBuy(const shop::BuyReply& reply)
{
    onPurchaseReply(reply, kItemShop, *m_table);
}
