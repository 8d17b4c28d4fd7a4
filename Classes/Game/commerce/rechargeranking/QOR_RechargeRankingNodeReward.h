/*
 * Declares the table cell for one rank's rewards, filled as soon as setData() is called.
 */
#pragma once

#include "Game/commerce/rechargeranking/QOR_RechargeRankingData.h"
#include "Game/core/window/QOR_ResWindow.h"

#include <array>

/// A rank and the first three of its rewards.
class QOR_RechargeRankingNodeReward : public QOR_ResWindow {
public:
    QOR_RechargeRankingNodeReward();

    static Size getNodeSize() { return nodeSizeOf<QOR_RechargeRankingNodeReward>(); }
    void setData(const RefPtr<QOR_RechargeRankingData>& record);
    void onResetWnd() override;

private:
    RefPtr<QOR_RechargeRankingData> m_record;
    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelRank;
    // One slot for each of the first three rewards; a fourth is not shown, and spare slots stay
    // empty.
    std::array<RefPtr<Node>, 3> m_rewardSlots;
};
