#pragma once

#include "Game/arena/boss/QOR_PlayerBattleInfo.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One row of the world boss's rank table.
class QOR_WorldBossNodeRankInfo : public QOR_ResWindow {
public:
    QOR_WorldBossNodeRankInfo();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_WorldBossNodeRankInfo> createNodeInfo() { return make<QOR_WorldBossNodeRankInfo>(); }
    static Size getNodeSize() { return nodeSizeOf<QOR_WorldBossNodeRankInfo>(); }

    void setData(RefPtr<QOR_PlayerBattleInfo> entry);

private:
    RefPtr<QOR_PlayerBattleInfo> m_entry;
    RefPtr<Label> m_pLabelRank;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelDamage;
};
