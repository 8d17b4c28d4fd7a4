/*
 * Keeps the coin battle's state and exchanges requests and replies about it with the server. An
 * info reply is read straight into the data object, while a fight reply is applied locally: it
 * stores the new cool-down and counts one more fight. The page reads the fights left and the rest
 * from here.
 */
#include "Game/battle/coin/QOR_FunctionBattleCoin.h"

#include "Game/battle/coin/QOR_BattleCoinEntry.h"
#include "Game/battle/coin/QOR_BattleCoinMain.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/recharge/QOR_VipConfig.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/Requests.h"

namespace msg = coin::msg;

QOR_FunctionBattleCoin::QOR_FunctionBattleCoin() : QOR_Function(kType)
{
    onReply(msg::InfoReply, &QOR_FunctionBattleCoin::onInfo);
    onReply(msg::FightReply, &QOR_FunctionBattleCoin::onFight);
}

void QOR_FunctionBattleCoin::sendBattleCoinInfo()
{
    sendRequest(msg::Info);
}

void QOR_FunctionBattleCoin::sendBattleCoinFight(coin::Level level)
{
    sendRequest(msg::Fight, level);
}

RefPtr<engine::Node> QOR_FunctionBattleCoin::createMainWindow(const std::any&)
{
    return makeWindow<QOR_BattleCoinMain>();
}

RefPtr<engine::Node> QOR_FunctionBattleCoin::createEntrance()
{
    return makeWindow<QOR_BattleCoinEntry>();
}

void QOR_FunctionBattleCoin::onFight(const coin::FightReply& reply)
{
    // A refused fight uses up nothing, so the count and the cool-down stay.
    if (reply.result != coin::FightResult::Fought)
        return;
    m_data->setCoolDown(reply.coolDown);
    m_data->setTimes(u16(m_data->getTimes() + 1));
}

int QOR_FunctionBattleCoin::getFightsLeft() const
{
    const QOR_VipConfig* vip = instance<QOR_RechargeSystem>().getCurrentVipConfig();
    // A count above the limit gives 0 and not a negative number: 3 allowed and 5 fought is -2,
    // raised to 0.
    return vip ? std::max(vip->getMoneyDungeon() - getFightCount(), 0) : 0;
}

bool QOR_FunctionBattleCoin::isRested() const
{
    return serverTime() > getCoolDown();
}
