/*
 * Keeps the arena's state on the client: the own rank, the ladder sorted by rank and two report
 * lists with unread counts. Static senders ask, and the handlers registered in the constructor
 * store the replies for the window to show. A ladder reply is completed with the own row, sorted
 * and then marked with the opponents in reach, in that order, because the marking works on row
 * positions.
 */
#include "Game/arena/ladder/QOR_FunctionPvp.h"

#include "Game/arena/ladder/QOR_PvpLayerMain.h"
#include "Game/arena/ladder/QOR_PvpNodeEntrance.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"

#include <algorithm>

using namespace ladder;

namespace {

/// The best few may challenge the head of the list; everybody else their neighbours in it.
bool isInReach(u16 ownRank, int ownIndex, int index)
{
    constexpr u16 kLeaders = 5;
    constexpr int kRowsForLeaders = 8;
    constexpr int kRowsAbove = 5;
    constexpr int kRowsBelow = 2;
    if (ownRank == 0)
        return false;
    if (ownRank <= kLeaders)
        return index < kRowsForLeaders;
    // With the own row at index 6, rows 1 to 5, 7 and 8 are in reach. Near the top the lower bound
    // goes below 0 and cuts nothing off.
    return index != ownIndex && index >= ownIndex - kRowsAbove && index <= ownIndex + kRowsBelow;
}

} // namespace

QOR_FunctionPvp::QOR_FunctionPvp() : QOR_Function(kType)
{
    onReply(msg::LadderReply, &QOR_FunctionPvp::RecvPvpList);
    onReply(msg::FightReply, &QOR_FunctionPvp::RecvPvpFight);
    onReply(msg::ReportsReply, &QOR_FunctionPvp::RecvHistGetList);
    onReply(msg::NewReports, &QOR_FunctionPvp::onNewReports);
    onReply(msg::UnreadReports, &QOR_FunctionPvp::RecvHistUnReadNum);
}

RefPtr<Node> QOR_FunctionPvp::createMainWindow(const std::any&)
{
    return makeWindow<QOR_PvpLayerMain>();
}

RefPtr<Node> QOR_FunctionPvp::createEntrance()
{
    return makeWindow<QOR_PvpNodeEntrance>();
}

bool QOR_FunctionPvp::checkList()
{
    return instance<QOR_RoleData>().getPvpArenaTimes() == kFullChallenges;
}

void QOR_FunctionPvp::SendPvpList()
{
    sendRequest(msg::Ladder);
}

void QOR_FunctionPvp::SendPvpFight(u32 roleId, u16 rank)
{
    sendRequest(msg::Fight, roleId, rank);
}

void QOR_FunctionPvp::SendPvpRewardChoose()
{
    sendRequest(msg::OpenBox);
}

void QOR_FunctionPvp::SendHistGetList(ReportKind kind)
{
    sendRequest(msg::Reports, kind);
}

void QOR_FunctionPvp::SendHistReplay(u64 uid, ReportKind kind)
{
    sendRequest(msg::Replay, uid, kind);
}

void QOR_FunctionPvp::onNewReports(QOR_MsgBuffer& buffer)
{
    RecvHistNew(buffer, m_arenaReports.list);
}

void QOR_FunctionPvp::RecvPvpList(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_myRank);
    m_ladder = buffer.readList<QOR_RankPvpData>();
    // The reply may leave out the own row; the ladder still has to show it, and markOpponents
    // takes its index from it.
    if (!findBy(m_ladder, &QOR_RankPvpData::getRoleRank, m_myRank))
        m_ladder.push_back(QOR_RankPvpData::createOwn(m_myRank));
    std::ranges::stable_sort(m_ladder, {}, [](const auto& row) { return row->getRoleRank(); });
    markOpponents();
}

void QOR_FunctionPvp::markOpponents()
{
    const auto isNotBelow = [this](const auto& row) { return row->getRoleRank() <= m_myRank; };
    // Ranks 1, 2, 3, 10, 11 and 12 with own rank 11 give five rows not below, so the own index is
    // 4.
    const int ownIndex = int(std::ranges::count_if(m_ladder, isNotBelow)) - 1;
    for (int index = 0; const auto& row : m_ladder)
        row->setCanFight(isInReach(m_myRank, ownIndex, index++));
}

void QOR_FunctionPvp::RecvPvpFight(QOR_MsgBuffer& buffer)
{
    // On a refusal no rank is read and the old one stays.
    if (buffer.next<FightResult>() == FightResult::Fought)
        buffer.readFields(m_myRank);
}

void QOR_FunctionPvp::RecvHistGetList(QOR_MsgBuffer& buffer)
{
    const auto kind = buffer.next<ReportKind>();
    const bool replace = buffer.next<bool>();
    Reports* reports = reportsOf(kind);
    if (!reports)
        return;
    // Arena reports replace the list whatever the flag says; rule reports without the flag are
    // appended to it.
    if (replace || kind == ReportKind::Arena)
        reports->list.clear();
    RecvHistNew(buffer, reports->list);
    // The count stands after the list in the message, so the list has to be read first.
    buffer.readFields(reports->unread);
}

void QOR_FunctionPvp::RecvHistNew(QOR_MsgBuffer& buffer, RefList<QOR_HistData>& list)
{
    std::ranges::copy(buffer.readList<QOR_HistData>(), std::back_inserter(list));
}

void QOR_FunctionPvp::RecvHistUnReadNum(QOR_MsgBuffer& buffer)
{
    if (Reports* reports = reportsOf(buffer.next<ReportKind>()))
        buffer.readFields(reports->unread);
}

QOR_FunctionPvp::Reports* QOR_FunctionPvp::reportsOf(ReportKind kind)
{
    if (kind == ReportKind::Arena)
        return &m_arenaReports;
    return kind == ReportKind::Rule ? &m_ruleReports : nullptr;
}
