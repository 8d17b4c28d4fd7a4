/*
 * Requests the gift goals and keeps one list for each kind received. A list reply updates the kept
 * lists and then stamps the time from which online goals go on counting.
 */
#include "Game/commerce/gift/QOR_FunctionGift.h"

#include "Game/commerce/gift/QOR_GiftLayerMain.h"
#include "Game/commerce/gift/QOR_GiftNodeEntrance.h"

#include <algorithm>

using namespace gift;

QOR_FunctionGift::QOR_FunctionGift() : QOR_Function(kType)
{
    onReply(msg::ListReply, &QOR_FunctionGift::RecvDailyRewardList);
}

RefPtr<Node> QOR_FunctionGift::createMainWindow(const std::any&)
{
    return makeWindow<QOR_GiftLayerMain>();
}

RefPtr<Node> QOR_FunctionGift::createEntrance()
{
    return makeWindow<QOR_GiftNodeEntrance>();
}

void QOR_FunctionGift::SendDailyRewardList()
{
    sendRequest(msg::List);
}

void QOR_FunctionGift::SendDailyRewardGet(EGiftType kind, u32 need)
{
    sendRequest(msg::Claim, kind, need);
}

void QOR_FunctionGift::RecvDailyRewardList(QOR_MsgBuffer& reply)
{
    for (const auto& list : reply.readList<QOR_DailyRewrdInfo>()) {
        // A known kind is updated in place, so pointers from getInfoByType keep pointing at the
        // current list.
        if (QOR_DailyRewrdInfo* kept = getInfoByType(list->getType()))
            kept->replaceWith(*list);
        else
            m_lists.push_back(list);
    }
    // Online goals add the time since this stamp to the value sent, so an old stamp would count
    // the same seconds twice.
    m_LoginTime = serverTime();
}

QOR_DailyRewrdInfo* QOR_FunctionGift::getInfoByType(EGiftType kind) const
{
    const auto found = std::ranges::find(m_lists, kind, &QOR_DailyRewrdInfo::getType);
    return found == m_lists.end() ? nullptr : found->get();
}
