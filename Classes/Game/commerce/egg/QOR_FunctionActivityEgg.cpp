/*
 * Sends the activity's two requests and keeps the server's answers for the window and the icon to
 * read. A state reply replaces the period and the egg data together, while the lucky name comes in
 * a message of its own.
 */
#include "Game/commerce/egg/QOR_FunctionActivityEgg.h"

#include "Game/commerce/egg/QOR_ActivityEggEntrance.h"
#include "Game/commerce/egg/QOR_LayeEggActivity.h"

using namespace egg;

QOR_FunctionActivityEgg::QOR_FunctionActivityEgg() : QOR_Function(kType)
{
    onReply(msg::StateReply, &QOR_FunctionActivityEgg::onState);
    onReply(msg::Lucky, &QOR_FunctionActivityEgg::onLucky);
}

void QOR_FunctionActivityEgg::requestActivityEggList()
{
    sendRequest(msg::State);
}

void QOR_FunctionActivityEgg::sendGetEggReward(u8 egg)
{
    sendRequest(msg::Smash, egg);
}

RefPtr<engine::Node> QOR_FunctionActivityEgg::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayeEggActivity>();
}

RefPtr<engine::Node> QOR_FunctionActivityEgg::createEntrance()
{
    return makeWindow<QOR_ActivityEggEntrance>();
}

void QOR_FunctionActivityEgg::onState(QOR_MsgBuffer& reply)
{
    reply.readFields(m_beginTime, m_endTime);
    m_eggs->readMsgBuffer(reply);
}

void QOR_FunctionActivityEgg::onLucky(QOR_MsgBuffer& push)
{
    m_lucky->readMsgBuffer(push);
}

bool QOR_FunctionActivityEgg::checkOpen() const
{
    const u32 now = serverTime();
    // The end is exclusive, and before the first state reply both times are 0, which counts as
    // closed.
    return m_beginTime <= now && now < m_endTime;
}

bool QOR_FunctionActivityEgg::checkRewardAvailable() const
{
    if (!checkOpen() || (m_eggs->getHammers() == 0 && m_eggs->getBuyTimes() == 0))
        return false;
    // With 0 hammers and 2 left to buy this is true while m_red is 0, and false once the window
    // has set it.
    return m_red == 0 || m_eggs->getHammers() > 0;
}
