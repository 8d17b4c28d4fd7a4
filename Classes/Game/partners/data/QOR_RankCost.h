#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/partners/data/RankCostRows.h"

/// The prices of evolving and awakening a partner. A lookup without a row gives 0.
class QOR_RankCost : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;
    void read(const QOR_XmlNode& file);

    i64 getRankCoin(u8 star, u16 rank) const;
    u32 getRankStarcost(u16 rank, u8 star) const;
    /// The total evolve value at which a card of that star reaches the rank.
    u32 getRankGerStarSum(u16 rank, u8 star) const;
    /// The row of any star with the greatest starcost that is not above the given one.
    QOR_RankCoinData getRankCoinDataByStarcost(u8 starcost) const;

    /// The evolve value that a material card of that star gives.
    u32 getBasisStarSum(u8 star) const;
    i16 getRankCoinCostA() const;
    i16 getRankCoinCostB() const;

    /// Null when there is none.
    QOR_RankUpCostCfg* getRankCostMeterial(u16 id) const;
    /// 1 when there is no such row.
    u16 getAwakenLevelLimit(u16 id) const;

private:
    const QOR_RankCoinData* findRank(u8 star, u16 rank) const;

    RefList<QOR_RankCoinData> m_ranks;
    RefList<QOR_RankUpCostCfg> m_awakenings;
    RefList<QOR_RankCoinCost> m_factors;
    RefList<QOR_RankStarData> m_stars;
};
