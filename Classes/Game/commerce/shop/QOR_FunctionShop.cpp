/*
 * Makes the shop windows and keeps the bought counts in step with the server. The constructor
 * hands the four page controllers to the registry, and the methods that create a page find them
 * there by type. The reply to SendShopBuyNum, which goes out on loading, fills in the counts.
 * After that, SendShopBuy remembers each purchase and RecvShopBuy books it once the server has
 * confirmed it.
 */
#include "Game/commerce/shop/QOR_FunctionShop.h"

#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/commerce/shop/QOR_BadgeShopLayer.h"
#include "Game/commerce/shop/QOR_FunctionBadgeShop.h"
#include "Game/commerce/shop/QOR_FunctionItemShop.h"
#include "Game/commerce/shop/QOR_FunctionTreasureShop.h"
#include "Game/commerce/shop/QOR_ItemShopLayer.h"
#include "Game/commerce/shop/QOR_ShopLayerMain.h"
#include "Game/commerce/shop/QOR_ShopNodeEntrance.h"
#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/function/QOR_FunctionManager.h"

namespace msg = shop::msg;

RefPtr<engine::Node> QOR_FunctionItemShop::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ItemShopLayer>();
}

RefPtr<engine::Node> QOR_FunctionBadgeShop::createMainWindow(const std::any&)
{
    return makeWindow<QOR_BadgeShopLayer>();
}

QOR_FunctionShop::QOR_FunctionShop() : QOR_Function(kType)
{
    // The registry owns the pages' controllers; it keeps the first of each type.
    QOR_FunctionManager* registry = QOR_FunctionManager::getInstance();
    registry->pushFunction(std::make_unique<QOR_FunctionItemShop>());
    registry->pushFunction(std::make_unique<QOR_FunctionBadgeShop>());
    registry->pushFunction(std::make_unique<QOR_FunctionTreasureShop>());
    registry->pushFunction(std::make_unique<QOR_FunctionRechargeShop>());
    onReply(msg::BoughtCountsReply, &QOR_FunctionShop::RecvShopBuyNum);
    onReply(msg::BuyReply, &QOR_FunctionShop::RecvShopBuy);
    s_instance = this;
}

QOR_FunctionShop::~QOR_FunctionShop()
{
    // Another instance may have taken the pointer since, and it must keep it.
    if (s_instance == this)
        s_instance = nullptr;
}

RefPtr<engine::Node> QOR_FunctionShop::createMainWindow(const std::any& param)
{
    const RefPtr<QOR_ShopLayerMain> window = makeWindow<QOR_ShopLayerMain>();
    if (!window)
        return nullptr;
    // any_cast matches the exact type only, so int and u32 each need a test. An empty param or
    // another type, even a Page not converted to int, leaves the window on the page it starts
    // with.
    if (const auto* page = std::any_cast<int>(&param))
        window->openShop(*page);
    else if (const auto* number = std::any_cast<u32>(&param))
        window->openShop(int(*number));
    return window;
}

RefPtr<engine::Node> QOR_FunctionShop::createEntrance()
{
    return makeWindow<QOR_ShopNodeEntrance>();
}

// Asks the controller of that type for a new window, with an empty param. Null when the registry
// holds no such controller, so callers must be ready for a missing page.
RefPtr<engine::Node> QOR_FunctionShop::pageOf(FunctionType type)
{
    QOR_Function* controller = QOR_FunctionManager::getInstance()->getFunctionByType(type);
    return controller ? controller->createMainWindow({}) : nullptr;
}

RefPtr<engine::Node> QOR_FunctionShop::createItemShopWindow() const
{
    return pageOf(FunctionType::ItemShop);
}

RefPtr<engine::Node> QOR_FunctionShop::createBadgeShopWindow() const
{
    return pageOf(FunctionType::BadgeShop);
}

RefPtr<engine::Node> QOR_FunctionShop::createTreasureShopWindow() const
{
    return pageOf(FunctionType::TreasureShop);
}

RefPtr<engine::Node> QOR_FunctionShop::createRechargeShopWindow() const
{
    return pageOf(FunctionType::RechargeShop);
}

void QOR_FunctionShop::SendShopBuyNum()
{
    sendRequest(msg::BoughtCounts);
}

void QOR_FunctionShop::SendShopBuy(u16 shopId, u16 goodsId, u8 count)
{
    // RecvShopBuy takes the goods and the count from these fields, so they are set before the
    // request goes out.
    m_lastShop = shopId;
    m_lastGoods = goodsId;
    m_lastCount = count;
    sendRequest(msg::Buy, shopId, goodsId, count);
}

void QOR_FunctionShop::RecvShopBuyNum(QOR_MsgBuffer& reply)
{
    const QOR_ShopTemplateData& table = instance<QOR_ShopTemplateData>();
    // In all, today, and in all again.
    for (int list = 0; list < 3; ++list) {
        // The three lists share one layout and are read in a row from the same buffer, so each
        // must be read to its end before the next.
        reply.forEach<u16>([&] {
            u16 shopId = 0, goodsId = 0, count = 0;
            // All three fields are read before the shop is looked up. An unknown shop thus skips
            // just its own entry, and the next one still starts at the right place.
            reply.readFields(shopId, goodsId, count);
            QOR_ShopTemplate* shop = table.getShopTemplete(shopId);
            if (!shop)
                return;
            // Only the middle list goes to the daily counts; the first and the last both go to the
            // overall ones.
            if (list == 1)
                shop->addBoughtCountDaily(goodsId, count);
            else
                shop->addBoughtCount(goodsId, count);
        });
    }
}

void QOR_FunctionShop::RecvShopBuy(const shop::BuyReply& reply)
{
    // The shop comes from the reply, the goods and the count from the last SendShopBuy. After
    // SendShopBuy(2, 7, 3), a Bought reply for shop 2 books 3 of goods 7; any other result books
    // nothing.
    m_lastShop = reply.shopId;
    if (reply.result != shop::BuyResult::Bought)
        return;
    if (QOR_ShopTemplate* shop = instance<QOR_ShopTemplateData>().getShopTemplete(m_lastShop))
        shop->updateBought(m_lastGoods, m_lastCount);
}
