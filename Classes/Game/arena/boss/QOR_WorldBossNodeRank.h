#pragma once

#include "Game/arena/boss/QOR_PlayerBattleInfo.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The damage list of the world boss as a table, the best at the top.
class QOR_WorldBossNodeRank : public QOR_ResWindow {
public:
    explicit QOR_WorldBossNodeRank(RefList<QOR_PlayerBattleInfo> list);

private:
    void onFinishedInitialize() override;

    RefList<QOR_PlayerBattleInfo> m_list;
    QOR_TableViewDataSource<RefPtr<QOR_PlayerBattleInfo>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_pNodeContainer;
};
