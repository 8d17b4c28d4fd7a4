/*
 * Declares the main window, which keeps its own row source and a local countdown between two
 * resets.
 */
#pragma once

#include "Game/commerce/rechargeranking/QOR_RechargeRankingDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionRechargeRanking;

/// The ranking's dates, the time left, the player's own line and the table of players.
class QOR_RechargeRankingLayerMain : public FeatureWindow<QOR_FunctionRechargeRanking> {
public:
    QOR_RechargeRankingLayerMain();

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onShowRewardClicked();
    void onJumpToRecharge();
    void updateLeftTime();

    QOR_RechargeRankingDataSourceInfo m_source;
    RefPtr<TableView> m_table;
    // Signed, so that an end already past comes out below 0 and does not wrap; updateLeftTime()
    // brings it back to 0.
    i64 m_secondsLeft = 0;

    RefPtr<Label> m_pLabelActivateTime;
    RefPtr<Label> m_pLabelLeftTime;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLabelMyRank;
    RefPtr<Label> m_pLabelMyRecharge;
};
