/*
 * Shows a rank, the number of places gained and a coin amount in a full-screen window. Both of its
 * buttons merely close it, and setData supplies all three figures.
 */
#include "Game/arena/ladder/QOR_PvpUpRankReward.h"

#include "Game/arena/ladder/ArenaIds.h"

QOR_PvpUpRankReward::QOR_PvpUpRankReward() : QOR_ResWindow("res/reward_layer_coin.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelRank, m_pLabelUpRank, m_pLabelRewardCoin);
    bindClose("onCloseClick");
    bindClose("onGetReward");
}

void QOR_PvpUpRankReward::setData(u32 rank, u32 places, u32 coin)
{
    m_pLabelRank->setText(std::to_string(rank));
    m_pLabelUpRank->setText(formatSafely(fillMsg(ladder::text::PlacesGained, places), places));
    m_pLabelRewardCoin->setText(std::to_string(coin));
}
