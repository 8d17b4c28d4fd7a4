/*
 * Keeps the day's VIP reward and whether it can still be claimed. Loading the function asks for
 * the information; the reply fills both fields, and a successful draw turns the flag off. The
 * window and the home icon read that state.
 */
#include "Game/commerce/vipgift/QOR_FunctionVipGift.h"

#include "Game/commerce/vipgift/QOR_VipGiftEntry.h"
#include "Game/commerce/vipgift/QOR_VipGiftMain.h"
#include "Game/commerce/vipgift/VipGiftIds.h"

using namespace vipgift;

QOR_FunctionVipGift::QOR_FunctionVipGift() : QOR_Function(kType)
{
    onReply(msg::InfoReply, &QOR_FunctionVipGift::recvDailyVipInfo);
    onReply(msg::DrawReply, &QOR_FunctionVipGift::recvDailyVipDraw);
}

RefPtr<engine::Node> QOR_FunctionVipGift::createMainWindow(const std::any&)
{
    return makeWindow<QOR_VipGiftMain>();
}

RefPtr<engine::Node> QOR_FunctionVipGift::createEntrance()
{
    return makeWindow<QOR_VipGiftEntry>();
}

void QOR_FunctionVipGift::sendDailyVipInfo()
{
    sendRequest(msg::Info);
}

void QOR_FunctionVipGift::sendDailyVipDraw()
{
    sendRequest(msg::Draw);
}

void QOR_FunctionVipGift::recvDailyVipInfo(QOR_MsgBuffer& reply)
{
    // A leading byte of 0 means not yet claimed, which makes m_received true. It must be read
    // before the reward that follows it in the buffer.
    m_received = reply.next<u8>() == 0;
    m_reward = make<QOR_MailReward>();
    m_reward->readMsgBuffer(reply);
}

void QOR_FunctionVipGift::recvDailyVipDraw(const DrawReply& reply)
{
    m_received = reply.result != DrawResult::Claimed;
}
