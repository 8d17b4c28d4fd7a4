/*
 * Declares the table cell for one player, filled as soon as setData() is called.
 */
#pragma once

#include "Game/commerce/rechargeranking/QOR_RechargeRankingData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A player's line of the ranking.
class QOR_RechargeRankingNodeInfo : public QOR_ResWindow {
public:
    QOR_RechargeRankingNodeInfo();

    static Size getNodeSize() { return nodeSizeOf<QOR_RechargeRankingNodeInfo>(); }
    void setData(const RefPtr<QOR_RechargeRankingData>& record);
    void onResetWnd() override;

private:
    // Shared with the row source, so the record stays alive when a new reply replaces the
    // controller's list.
    RefPtr<QOR_RechargeRankingData> m_record;
    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelRank;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelRecharge;
};
