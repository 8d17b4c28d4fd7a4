/*
 * Requests the four ranking lists and files each reply under the page that shows it. Windows read
 * the stored lists, so a reply has to arrive before its page has rows.
 */
#include "Game/arena/ranking/QOR_FunctionRanking.h"

#include "Game/arena/ranking/QOR_RankingEntrance.h"
#include "Game/arena/ranking/QOR_RankingLayerMain.h"
#include "Game/core/net/Requests.h"

using namespace ranking;

QOR_FunctionRanking::QOR_FunctionRanking() : QOR_Function(kType)
{
    onReply(msg::ListReply, &QOR_FunctionRanking::onList);
}

RefPtr<Node> QOR_FunctionRanking::createMainWindow(const std::any&)
{
    return makeWindow<QOR_RankingLayerMain>();
}

RefPtr<Node> QOR_FunctionRanking::createEntrance()
{
    return makeWindow<QOR_RankingEntrance>();
}

void QOR_FunctionRanking::send_rank_info(Type type)
{
    constexpr u8 kLength = 50;
    sendRequest(msg::List, type, u8{1}, u8{0}, kLength);
}

void QOR_FunctionRanking::send_rank_info_for_all()
{
    for (const Type type : {Type::Level, Type::Power, Type::Arena, Type::Dungeon})
        send_rank_info(type);
}

void QOR_FunctionRanking::onList(QOR_MsgBuffer& buffer)
{
    // Indexed by the server's Type, whose order differs from Page: type 0 is Level, which is
    // stored at page index 1.
    static constexpr Page kPageOfType[] = {Page::Level, Page::Power, Page::Arena, Page::Dungeon};
    const auto type = buffer.next<u8>();
    buffer.skip<u8>();
    if (type >= std::size(kPageOfType))
        return;
    const auto rows = buffer.readList<QOR_RankingData>();
    // The first row is the player's own entry and the rest are the list. An empty reply keeps what
    // was stored before.
    if (!rows.empty())
        m_lists[std::size_t(kPageOfType[type])] = {.own = rows.front(), .rows = {rows.begin() + 1, rows.end()}};
}
