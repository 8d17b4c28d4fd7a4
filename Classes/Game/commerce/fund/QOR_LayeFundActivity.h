#pragma once

#include "Game/commerce/fund/QOR_ActivityFundData.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionActivityFund;

/// The growth fund: its rule, the buy button and the tiers with their claim buttons.
class QOR_LayeFundActivity : public FeatureWindow<QOR_FunctionActivityFund> {
public:
    QOR_LayeFundActivity();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void onChooseClicked(u16 needLevel);
    void onBuyClicked();
    void reload();
    void onClaim(QOR_MsgBuffer& reply);
    void onBuy(QOR_MsgBuffer& reply);

    QOR_TableViewDataSource<RefPtr<QOR_ActivityFundData>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_pLabelRule;
    RefPtr<Node> m_pNodeScroller;
};
