/*
 * Shows the coin exchange and carries it out, and also defines the window and entrance factories
 * of its function. A tap on the change button sends the purchase, and the reply shows the gain and
 * redraws the window. The figures are worked out anew on each refresh from the role, the VIP row
 * and the price table, so the window holds no counts of its own.
 */
#include "Game/commerce/coinexchange/QOR_ChangeCoinLayerMain.h"

#include "Game/commerce/coinexchange/CoinExchangeIds.h"
#include "Game/commerce/coinexchange/QOR_ChangeCoinNodeEntrance.h"
#include "Game/commerce/coinexchange/QOR_FunctionChangeCoin.h"
#include "Game/commerce/recharge/QOR_BuyTimesManager.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/recharge/RechargeIds.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"

RefPtr<engine::Node> QOR_FunctionChangeCoin::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ChangeCoinLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionChangeCoin::createEntrance()
{
    return makeWindow<QOR_ChangeCoinNodeEntrance>();
}

QOR_ChangeCoinLayerMain::QOR_ChangeCoinLayerMain() : FeatureWindow("res/moneydrawing_layer.ccbi")
{
    QOR_BIND(m_pCanGetMoney, m_pLeftTime, m_pNeedGold, m_pLabelVip, m_pNodeTimeOver, m_pNodeChange, m_pChangeBtn);
    QOR_TAP(onChangeClick, onClosedClicked);
    onReply(role::msg::BuyTimesReply, &QOR_ChangeCoinLayerMain::RecvRoleBuyEngry);
}

void QOR_ChangeCoinLayerMain::onResetWnd()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    const QOR_VipConfig* row = instance<QOR_RechargeSystem>().getCurrentVipConfig();
    const int used = role.getCoinBuyTimes();
    // Without a VIP row the limit is 0, which reads as no exchanges at all.
    const int limit = row ? row->getCoinBuyMax() : 0;
    m_pCanGetMoney->setText(std::to_string(role.getBuyConinValue()));
    // With 3 used of 5 this shows "2/5". At 5 used it shows "0/5", and the test below, 0 < 1,
    // brings up the node for used-up times.
    m_pLeftTime->setText(std::to_string(limit - used) + "/" + std::to_string(limit));
    m_pNeedGold->setText(std::to_string(instance<QOR_BuyTimesManager>().getChangeCoinNeedGlod(used)));
    m_pNodeTimeOver->setVisible(limit - used < 1);
    m_pLabelVip->setVisible(role.getVipLevel() < recharge::kTopVipLevel);
}

void QOR_ChangeCoinLayerMain::onChangeClick()
{
    showLoading();
    QOR_RechargeSystem::cs_role_buy_coin();
}

void QOR_ChangeCoinLayerMain::onClosedClicked()
{
    enterFunction(FunctionType::Home);
}

void QOR_ChangeCoinLayerMain::RecvRoleBuyEngry(const role::BuyTimesReply& reply)
{
    // The loading mark goes before the reply is judged, so a refusal ends the wait too. The same
    // reply serves other purchases, which are ignored below.
    removeLoading();
    if (reply.result != role::BuyResult::Bought || reply.kind != role::Purchase::Coin)
        return;
    // Widened before the addition, so that the sum is formed in 64 bits.
    const u64 coins = u64{reply.coins} + reply.bonus;
    showMessage(fillMsg(coinexchange::text::Gained, coins));
    onResetWnd();
}
