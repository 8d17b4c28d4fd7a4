#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/rechargeshop/QOR_RechargeNodeEntrance.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/commerce/rechargeshop/RechargeShopIds.h"

using namespace rechargeshop;

QOR_FunctionRechargeShop::QOR_FunctionRechargeShop() : QOR_Function(kType)
{
    onReply(msg::DayPayReply, &QOR_FunctionRechargeShop::onDayPay);
}

RefPtr<engine::Node> QOR_FunctionRechargeShop::createMainWindow(const std::any&)
{
    return makeWindow<QOR_RechargeShopLayerMain>();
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
    engine::settings::setBool(kChargedKey, m_dayPay == kCharged);
}
