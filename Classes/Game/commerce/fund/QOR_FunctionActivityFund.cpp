/*
 * Sends the fund's requests and keeps the tiers from the last list reply, from which the window
 * and the claimable check read. Buy and claim requests change nothing here: new states arrive only
 * with another list.
 */
#include "Game/commerce/fund/QOR_FunctionActivityFund.h"

#include "Game/commerce/fund/QOR_ActivityFundEntrance.h"
#include "Game/commerce/fund/QOR_LayeFundActivity.h"

#include <algorithm>

using namespace fund;

QOR_FunctionActivityFund::QOR_FunctionActivityFund() : QOR_Function(kType)
{
    onReply(msg::ListReply, &QOR_FunctionActivityFund::onList);
}

void QOR_FunctionActivityFund::requestActivityFundList()
{
    sendRequest(msg::List);
}

void QOR_FunctionActivityFund::sendOpenFund()
{
    sendRequest(msg::Buy);
}

void QOR_FunctionActivityFund::sendGetFundReward(u16 needLevel)
{
    // The needed level is the only thing that tells the server which tier is meant.
    sendRequest(msg::Claim, needLevel);
}

RefPtr<engine::Node> QOR_FunctionActivityFund::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayeFundActivity>();
}

RefPtr<engine::Node> QOR_FunctionActivityFund::createEntrance()
{
    return makeWindow<QOR_ActivityFundEntrance>();
}

void QOR_FunctionActivityFund::onList(QOR_MsgBuffer& reply)
{
    // The flag comes ahead of the tiers in the reply, so it must be read first.
    reply.readFields(m_open);
    m_tiers = reply.readList<QOR_ActivityFundData>();
}

bool QOR_FunctionActivityFund::checkRewardAvailable() const
{
    // False for an empty list, as before the first reply.
    return std::ranges::any_of(m_tiers, [](const auto& tier) { return tier->getState() == TierState::Claimable; });
}
