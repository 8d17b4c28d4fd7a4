#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/QOR_FunctionWindow.h"

/// The list of the daily battle's types: a tab of the campaign, or a page of its own.
class QOR_BattleDailyMain : public QOR_FunctionWindow {
public:
    QOR_BattleDailyMain();

private:
    void onFinishedInitialize() override;
    void onEnter() override;

    std::vector<int> m_types{0, 1, 2, 3};
    QOR_TableViewDataSource<int> m_source{m_types};
    RefPtr<Node> m_pNodeList;
};
