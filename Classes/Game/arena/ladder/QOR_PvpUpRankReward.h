#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// Announces a new best rank and the coins that the server has already paid for it.
class QOR_PvpUpRankReward : public QOR_ResWindow {
public:
    QOR_PvpUpRankReward();

    void setData(u32 rank, u32 places, u32 coin);

private:
    RefPtr<Label> m_pLabelRank;
    RefPtr<Label> m_pLabelUpRank;
    RefPtr<Label> m_pLabelRewardCoin;
};
