#pragma once

#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The arena: one table that shows either the ladder or the battle reports, over the challenges that are left.
class QOR_PvpLayerMain : public FeatureWindow<QOR_FunctionPvp> {
public:
    QOR_PvpLayerMain();

    void onResetWnd() override;

private:
    enum class View { Ladder, Reports };

    /// What a new best rank has paid.
    struct RankUp {
        u16 rank = 0;
        u32 places = 0;
        u32 coin = 0;
    };

    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;

    RefPtr<Node> createRankNode(const RefPtr<QOR_RankPvpData>& row, int index);
    static RefPtr<Node> createReportNode(const RefPtr<QOR_HistData>& report, int index);
    void showReports();
    void showEmptyHint();
    void offsetRankList();
    void updatestatus();
    void checkIsGuiding();
    void oneUpdate();

    void onShowInfo();
    void onIngotShopClick();
    void OnScrambleClick();
    void OnReportClick();
    void onBtnFreshClick();
    void onRankFightClicked(const QOR_RankPvpData& row);
    void onAdjustFormationClicked();
    static void onCompareProcess(u32 roleId);
    static void onReportClicked(const QOR_HistData& report);

    void onUsesChanged();
    void onNewReports();
    void onUnreadReports();
    void onViewOther(QOR_MsgBuffer& buffer);
    void RecvPvpList();
    void RecvPvpFight(QOR_MsgBuffer& buffer);
    void RecvHistGetList();
    void RecvHistReplay(QOR_MsgBuffer& buffer);

    View m_view = View::Ladder;
    /// While above 0, a report list is taken for a refresh and does not switch the view. Each list counts it down.
    int m_pendingRefreshes = 0;
    u16 m_rankBeforeFight = 0;
    RankUp m_rankUp;
    QOR_TableViewDataSource<RefPtr<QOR_RankPvpData>> m_ladderSource;
    QOR_TableViewDataSource<RefPtr<QOR_HistData>> m_reportSource;
    RefPtr<TableView> m_table;

    RefPtr<Node> m_pContainer;
    RefPtr<NineSlice> m_pSpBackground;
    RefPtr<Label> m_pLabelRestCount;
    RefPtr<Label> m_pLabelRestRecovery;
    /// The ladder's tab and the reports' tab.
    RefPtr<Button> m_pBtnFriend;
    RefPtr<Button> m_pBtnEnergy;
    RefPtr<Node> m_pNodeMailNum;
    RefPtr<Label> m_pLabelMailNum;
    RefPtr<Node> m_pNodeNoReports;
};
