/*
 * Opens the recharge shop and keeps the last day-pay answer. enterOverCurrent() packs the
 * registry's two function values into a ReturnPoint, which createMainWindow() hands on to the
 * window for its closing.
 */
#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/rechargeshop/QOR_RechargeNodeEntrance.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/commerce/rechargeshop/RechargeShopIds.h"
#include "Game/core/function/QOR_FunctionManager.h"

using namespace rechargeshop;

QOR_FunctionRechargeShop::QOR_FunctionRechargeShop() : QOR_Function(kType)
{
    onReply(msg::DayPayReply, &QOR_FunctionRechargeShop::onDayPay);
}

bool QOR_FunctionRechargeShop::enterOverCurrent()
{
    const QOR_FunctionManager& registry = *QOR_FunctionManager::getInstance();
    // Taken before the shop is entered, since closing it puts these two values back.
    const ReturnPoint from{registry.getCurrentFunction(), registry.getPreStackFunction()};
    return enterFunction(kType, from, nullptr, /*replace=*/false);
}

RefPtr<engine::Node> QOR_FunctionRechargeShop::createMainWindow(const std::any& param)
{
    // The pointer form of any_cast gives null for an empty or different param and does not throw;
    // the window then gets no return point.
    const auto* from = std::any_cast<ReturnPoint>(&param);
    return makeWindow<QOR_RechargeShopLayerMain>(from ? std::optional(*from) : std::nullopt);
}

RefPtr<engine::Node> QOR_FunctionRechargeShop::createEntrance()
{
    return makeWindow<QOR_RechargeNodeEntrance>();
}

void QOR_FunctionRechargeShop::SendActivityDayPayMul()
{
    sendRequest(msg::DayPay);
}

void QOR_FunctionRechargeShop::onDayPay(QOR_MsgBuffer& buffer)
{
    m_dayPay = buffer.next<u8>();
    // The package cells read this flag from the settings, not from m_dayPay.
    engine::settings::setBool(kChargedKey, m_dayPay == kCharged);
}
