#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionBattleDaily;

/// The list of the daily battle's types: a tab of the campaign, or a page of its own.
class QOR_BattleDailyMain : public FeatureWindow<QOR_FunctionBattleDaily> {
public:
    QOR_BattleDailyMain();

private:
    void onFinishedInitialize() override;
    void onEnter() override;

    std::vector<int> m_types{0, 1, 2, 3};
    QOR_TableViewDataSource<int> m_source{m_types};
    RefPtr<Node> m_pNodeList;
};
