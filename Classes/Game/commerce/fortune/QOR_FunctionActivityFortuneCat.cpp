/*
 * Keeps the client's copy of the fortune cat's state and sends the two requests that change it.
 * The state reply fills the whole copy, dates included; a successful draw then updates the prize,
 * the price, the draws left and the amount shown, and leaves the dates alone. Until the first
 * state reply the copy holds zeros.
 */
#include "Game/commerce/fortune/QOR_FunctionActivityFortuneCat.h"

#include "Game/commerce/fortune/QOR_ActivityFortuneCatEntrance.h"
#include "Game/commerce/fortune/QOR_ActivityFortuneCatMain.h"

using namespace fortune;

QOR_FunctionActivityFortuneCat::QOR_FunctionActivityFortuneCat() : QOR_Function(kType)
{
    onReply(msg::StateReply, &QOR_FunctionActivityFortuneCat::onState);
    onReply(msg::DrawReply, &QOR_FunctionActivityFortuneCat::onDraw);
}

void QOR_FunctionActivityFortuneCat::requestActivityFortuneCatInfo()
{
    sendRequest(msg::State);
}

void QOR_FunctionActivityFortuneCat::sendGetReward()
{
    sendRequest(msg::Draw);
}

RefPtr<engine::Node> QOR_FunctionActivityFortuneCat::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ActivityFortuneCatMain>();
}

RefPtr<engine::Node> QOR_FunctionActivityFortuneCat::createEntrance()
{
    return makeWindow<QOR_ActivityFortuneCatEntrance>();
}

void QOR_FunctionActivityFortuneCat::onState(QOR_MsgBuffer& reply)
{
    reply.readFields(m_beginTime, m_endTime, m_maxGoldReward, m_leftTimes, m_goldNeed, m_goldGet);
}

void QOR_FunctionActivityFortuneCat::onDraw(const DrawReply& reply)
{
    // Any other result leaves the copy as it was.
    if (reply.result != DrawResult::Drawn)
        return;
    m_goldGet = reply.goldGet;
    m_maxGoldReward = reply.maxGoldReward;
    m_leftTimes = reply.leftTimes;
    m_goldNeed = reply.goldNeed;
}

bool QOR_FunctionActivityFortuneCat::isOpen() const
{
    const u32 now = serverTime();
    // The end is exclusive: from 100 to 200, 199 is open and 200 is not. Two zeros read as closed.
    return m_beginTime <= now && now < m_endTime;
}
