/*
 * Holds the login activity's period and days, and answers what can be claimed and what was claimed
 * last. A days reply sets the period and, if the activity is open, replaces the days. A claim
 * reply carries no day number, so onClaim works out the day itself and stores it in m_rewardDay,
 * from which getCurReward finds the reward to show.
 */
#include "Game/commerce/login/QOR_FunctionActivityLogin.h"

#include "Game/commerce/login/QOR_ActivityLoginEntrance.h"
#include "Game/commerce/login/QOR_ActivityLoginMain.h"

#include <algorithm>

using namespace login;

QOR_FunctionActivityLogin::QOR_FunctionActivityLogin() : QOR_Function(kType)
{
    onReply(msg::DaysReply, &QOR_FunctionActivityLogin::onDays);
    onReply(msg::ClaimReply, &QOR_FunctionActivityLogin::onClaim);
}

void QOR_FunctionActivityLogin::requestActivityLoginList()
{
    sendRequest(msg::Days);
}

void QOR_FunctionActivityLogin::sendGetReward()
{
    sendRequest(msg::Claim);
}

RefPtr<engine::Node> QOR_FunctionActivityLogin::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ActivityLoginMain>();
}

RefPtr<engine::Node> QOR_FunctionActivityLogin::createEntrance()
{
    return makeWindow<QOR_ActivityLoginEntrance>();
}

void QOR_FunctionActivityLogin::onDays(QOR_MsgBuffer& reply)
{
    // The period has to be read first: it precedes the list in the buffer, and checkOpen judges by
    // it.
    reply.readFields(m_beginTime, m_endTime);
    // Read by the clock at its arrival: a closed activity brings no days and keeps the old ones.
    if (checkOpen())
        m_days = reply.readList<QOR_ActivityLoginData>();
}

void QOR_FunctionActivityLogin::onClaim(const ClaimReply& reply)
{
    if (reply.result != ClaimResult::Claimed)
        return;
    // The first claimable day in list order is taken as the one claimed. With the states Claimed,
    // Claimable, Claimable it is the second day, and the third stays claimable.
    const auto first = std::ranges::find(m_days, DayState::Claimable, &QOR_ActivityLoginData::getState);
    if (first == m_days.end())
        return;
    m_rewardDay = (*first)->getDay();
    (*first)->setState(DayState::Claimed);
}

bool QOR_FunctionActivityLogin::checkOpen() const
{
    const u32 now = serverTime();
    // The beginning is included and the end is not: for 100 to 200 it is open at 100 and at 199,
    // and closed at 200.
    return m_beginTime <= now && now < m_endTime;
}

bool QOR_FunctionActivityLogin::checkRewardAvailable() const
{
    return std::ranges::any_of(m_days, [](const auto& day) { return day->getState() == DayState::Claimable; });
}

QOR_ActivityLoginData* QOR_FunctionActivityLogin::getRewardData(std::size_t index) const
{
    return index < m_days.size() ? m_days[index].get() : nullptr;
}

const QOR_RewardInfo* QOR_FunctionActivityLogin::getLastReward() const
{
    return m_days.empty() ? nullptr : &m_days.back()->getReward();
}

// Looks the day up by its number, from the back of the list. The pointer belongs to the day's
// entry, so it should not be kept past the next days reply, which can replace the list.
const QOR_RewardInfo* QOR_FunctionActivityLogin::getCurReward() const
{
    const auto last = std::ranges::find(m_days.rbegin(), m_days.rend(), m_rewardDay, &QOR_ActivityLoginData::getDay);
    return last == m_days.rend() ? nullptr : &(*last)->getReward();
}
