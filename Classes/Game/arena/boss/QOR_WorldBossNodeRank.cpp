/*
 * Fills a table with one row for each entry of the damage list, which must arrive with the best
 * first.
 */
#include "Game/arena/boss/QOR_WorldBossNodeRank.h"

#include "Game/arena/boss/QOR_WorldBossNodeRankInfo.h"

#include <algorithm>

QOR_WorldBossNodeRank::QOR_WorldBossNodeRank(RefList<QOR_PlayerBattleInfo> list)
    : QOR_ResWindow("res/boss_node_rankview.ccbi", Modal::FullScreen), m_list(std::move(list))
{
    QOR_BIND(m_pNodeContainer);
    bindClose("onCloseClick");
}

// Filled from the bottom, the reversed list ends with its first entry at the top.
void QOR_WorldBossNodeRank::onFinishedInitialize()
{
    // Reverses the window's own list in place, so this must run only once.
    std::ranges::reverse(m_list);
    m_source.setRows(m_list);
    m_source.setUnitSize(QOR_WorldBossNodeRankInfo::getNodeSize());
    m_source.setCreateUnit([](const RefPtr<QOR_PlayerBattleInfo>& entry, int) -> RefPtr<Node> {
        const auto row = QOR_WorldBossNodeRankInfo::createNodeInfo();
        // A row that can't be made is returned as null, without data.
        if (row)
            row->setData(entry);
        return row;
    });
    m_table = addTableView(*m_pNodeContainer, m_source);
    // The table itself takes no touches.
    m_table->setTouchEnabled(false);
    onResetWnd();
}
