#pragma once

#include "Game/arena/ladder/ArenaIds.h"
#include "Game/arena/ladder/QOR_HistData.h"
#include "Game/arena/ladder/QOR_RankPvpData.h"
#include "Game/core/function/QOR_Function.h"

/// The arena: the player's rank, the ladder around it and the battle reports. The replies that carry a battle or
/// a reward are read by the windows.
class QOR_FunctionPvp : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Pvp;

    QOR_FunctionPvp();

    void onLoading() override { SendPvpList(); }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    /// Whether no challenge has been used.
    bool checkList() override;

    u16 getMyRank() const { return m_myRank; }
    /// By rank, with the player's own row.
    const RefList<QOR_RankPvpData>& getLadder() const { return m_ladder; }

    const RefList<QOR_HistData>& getPvpReports() const { return m_arenaReports.list; }
    u16 getPvpUnReadNum() const { return m_arenaReports.unread; }
    void setPvpUnReadNum(u16 count) { m_arenaReports.unread = count; }
    const RefList<QOR_HistData>& getRuleReports() const { return m_ruleReports.list; }
    u16 getRuleUnReadNum() const { return m_ruleReports.unread; }
    void setRuleUnReadNum(u16 count) { m_ruleReports.unread = count; }

    static void SendPvpList();
    static void SendPvpFight(u32 roleId, u16 rank);
    static void SendPvpRewardChoose();
    static void SendHistGetList(ladder::ReportKind kind);
    static void SendHistReplay(u64 uid, ladder::ReportKind kind);

private:
    struct Reports {
        RefList<QOR_HistData> list;
        u16 unread = 0;
    };

    static constexpr u16 kUnknownRank = 10'000;

    void onNewReports(QOR_MsgBuffer& buffer);
    void RecvPvpList(QOR_MsgBuffer& buffer);
    void RecvPvpFight(QOR_MsgBuffer& buffer);
    void RecvHistGetList(QOR_MsgBuffer& buffer);
    static void RecvHistNew(QOR_MsgBuffer& buffer, RefList<QOR_HistData>& list);
    void RecvHistUnReadNum(QOR_MsgBuffer& buffer);

    void markOpponents();
    /// Null for an unknown kind.
    Reports* reportsOf(ladder::ReportKind kind);

    u16 m_myRank = kUnknownRank;
    RefList<QOR_RankPvpData> m_ladder;
    Reports m_arenaReports;
    Reports m_ruleReports;
};
