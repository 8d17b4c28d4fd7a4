/*
 * Declares the window of the recharge ranking, which holds its table and the table's data source
 * as members. Each message delivered to it leads straight to onResetWnd, whatever its id, and the
 * buffer is not passed on.
 */
#pragma once

#include "Game/commerce/ranking/QOR_RechargeRankingDataSource.h"
#include "Game/core/window/QOR_FunctionWindow.h"

class QOR_FunctionRechargeRanking;

/// The ranking's dates, the time left, the player's own line and the table of players.
class QOR_RechargeRankingLayerMain : public QOR_FunctionWindowOf<QOR_FunctionRechargeRanking> {
public:
    QOR_RechargeRankingLayerMain();

    void onResetWnd() override;
    void onMsgDeliver(MessageId, QOR_MsgBuffer&) override { onResetWnd(); }

private:
    void onFinishedInitialize() override;
    void onShowRewardClicked();
    void onJumpToRecharge();
    void updateLeftTime();

    // Stands before m_table because members are destroyed in reverse order: the window lets go of
    // the table first and of its source afterwards.
    QOR_RechargeRankingDataSourceInfo m_source;
    RefPtr<TableView> m_table;
    i64 m_secondsLeft = 0;

    RefPtr<Label> m_pLabelActivateTime;
    RefPtr<Label> m_pLabelLeftTime;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLabelMyRank;
    RefPtr<Label> m_pLabelMyRecharge;
};
