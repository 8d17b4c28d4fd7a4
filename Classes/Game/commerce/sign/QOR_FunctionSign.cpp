/*
 * Requests and keeps the sign-in data and makes the feature's window and entrance. Loading asks
 * for two lists, the rewards by day and the daily entries, whose replies fill the members that the
 * window reads. A draw reply changes the held daily entry, so getDailySign and getLoginReward
 * answer from local data without another request.
 */
#include "Game/commerce/sign/QOR_FunctionSign.h"

#include "Game/commerce/sign/QOR_SignLayerMain.h"
#include "Game/commerce/sign/QOR_SignNodeEntrance.h"

#include <algorithm>

using namespace sign;

QOR_FunctionSign::QOR_FunctionSign() : QOR_Function(kType)
{
    onReply(msg::LoginRewardsReply, &QOR_FunctionSign::RecvRoleLoginReward);
    onReply(msg::DrawReply, &QOR_FunctionSign::RecvDailyDraw);
    onReply(msg::DailyListReply, &QOR_FunctionSign::RecvDailyGetList);
}

RefPtr<Node> QOR_FunctionSign::createMainWindow(const std::any& context)
{
    const auto window = makeWindow<QOR_SignLayerMain>();
    if (window && context.has_value())
        window->setIsNoticeWindow(true);
    return window;
}

RefPtr<Node> QOR_FunctionSign::createEntrance()
{
    return makeWindow<QOR_SignNodeEntrance>();
}

void QOR_FunctionSign::onLoading()
{
    SendRoleLoginReward();
    SendDailyGetList();
}

void QOR_FunctionSign::SendRoleLoginReward()
{
    sendRequest(msg::LoginRewards);
}

void QOR_FunctionSign::SendDailyGetList()
{
    sendRequest(msg::DailyList);
}

void QOR_FunctionSign::SendDailyDraw(DailyKind kind)
{
    sendRequest(msg::Draw, kind);
}

void QOR_FunctionSign::RecvDailyDraw(const DrawReply& reply)
{
    // A reply can find no daily sign-in entry held, and a refused draw must leave the entry as it
    // is.
    if (QOR_DailyReward* daily = getDailySign(); daily && reply.result == DrawResult::Signed)
        daily->setIsGet(u8(SignState::Taken));
}

void QOR_FunctionSign::RecvRoleLoginReward(QOR_MsgBuffer& reply)
{
    auto rewards = reply.readList<QOR_MailReward>();
    m_loginRewards.insert(m_loginRewards.end(), rewards.begin(), rewards.end());
}

void QOR_FunctionSign::RecvDailyGetList(QOR_MsgBuffer& reply)
{
    auto entries = reply.readList<QOR_DailyReward>();
    m_dailyRewards.insert(m_dailyRewards.end(), entries.begin(), entries.end());
    for (const u8 byte : reply.readList<u8>())
        m_trailing.push_back(byte);
}

QOR_DailyReward* QOR_FunctionSign::getDailySign() const
{
    const auto found = std::ranges::find(m_dailyRewards, u8(DailyKind::SignIn), &QOR_DailyReward::getType);
    // The pointer is borrowed from m_dailyRewards, which keeps ownership; callers must check it
    // for null.
    return found == m_dailyRewards.end() ? nullptr : found->get();
}

QOR_MailReward* QOR_FunctionSign::getLoginReward(int day) const
{
    if (day < 1 || m_loginRewards.empty())
        return nullptr;
    // The guard above rules out a negative index and a division by zero. With 30 rewards day 30
    // gives entry 29, and day 31 gives 30 % 30 = 0, the first again.
    return m_loginRewards[std::size_t(day - 1) % m_loginRewards.size()].get();
}
