/*
 * Declares the reward window; its source also keeps lines without a name, so an unheld rank still
 * shows what it wins.
 */
#pragma once

#include "Game/commerce/rechargeranking/QOR_RechargeRankingDataSource.h"
#include "Game/core/window/QOR_ResWindow.h"

/// What each rank of the recharge ranking wins.
class QOR_RechargeRankingLayerReward : public QOR_ResWindow {
public:
    QOR_RechargeRankingLayerReward();

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onCloseClicked();

    QOR_RechargeRankingDataSourceReward m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_pNodeContainer;
};
