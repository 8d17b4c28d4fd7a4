/*
 * Keeps the price tables for evolving and awakening as four lists and answers each question by
 * searching them. All four come from one file through read, and until that has run the lookups
 * give their fallback values. Rank prices are found by star and rank together through findRank,
 * awakenings by their id.
 */
#include "Game/partners/data/QOR_RankCost.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

#include <algorithm>

bool QOR_RankCost::load()
{
    read(QOR_XmlFile::create("config/card_rank.xml"));
    return true;
}

void QOR_RankCost::destroy()
{
    m_ranks.clear();
    m_awakenings.clear();
    m_factors.clear();
    m_stars.clear();
}

void QOR_RankCost::read(const QOR_XmlNode& file)
{
    m_ranks = file.readNodesByName<QOR_RankCoinData>("data|ranks|rank");
    m_stars = file.readNodesByName<QOR_RankStarData>("data|cardstars|cardstar");
    m_awakenings = file.readNodesByName<QOR_RankUpCostCfg>("data|god|pet");
    m_factors = file.readNodesByName<QOR_RankCoinCost>("data|costFactor");
}

const QOR_RankCoinData* QOR_RankCost::findRank(u8 star, u16 rank) const
{
    // Star and rank together make the key; if two rows share it, the first one counts.
    const auto found = std::ranges::find_if(
        m_ranks, [&](const auto& row) { return row->getStar() == star && row->getRank() == rank; });
    return found == m_ranks.end() ? nullptr : found->get();
}

i64 QOR_RankCost::getRankCoin(u8 star, u16 rank) const
{
    const QOR_RankCoinData* row = findRank(star, rank);
    return row ? row->getCoin() : 0;
}

// Takes the rank before the star, the reverse of getRankCoin. Both are plain integers, so swapped
// arguments still compile.
u32 QOR_RankCost::getRankStarcost(u16 rank, u8 star) const
{
    const QOR_RankCoinData* row = findRank(star, rank);
    return row ? row->getStarcost() : 0;
}

u32 QOR_RankCost::getRankGerStarSum(u16 rank, u8 star) const
{
    const QOR_RankCoinData* row = findRank(star, rank);
    return row ? row->getGer_starsum() : 0;
}

QOR_RankCoinData QOR_RankCost::getRankCoinDataByStarcost(u8 starcost) const
{
    QOR_RankCoinData best;
    for (const auto& row : m_ranks) {
        // Since best starts with starcost 0 and ties are accepted, the last of several equal rows
        // wins: for 7, the starcosts 2, 5, 5, 9 give the second 5. When no row fits, the result is
        // an empty row with star and rank 0. The row is copied, so the caller holds nothing of the
        // table.
        if (row->getStarcost() <= starcost && row->getStarcost() >= best.getStarcost())
            best = *row;
    }
    return best;
}

u32 QOR_RankCost::getBasisStarSum(u8 star) const
{
    const QOR_RankStarData* row = findBy(m_stars, &QOR_RankStarData::getStar, star);
    return row ? row->getEvolveValue() : 0;
}

i16 QOR_RankCost::getRankCoinCostA() const
{
    // Only the first factor row is used, here and for B.
    return m_factors.empty() ? 0 : m_factors.front()->getFactorA();
}

i16 QOR_RankCost::getRankCoinCostB() const
{
    return m_factors.empty() ? 0 : m_factors.front()->getFactorB();
}

QOR_RankUpCostCfg* QOR_RankCost::getRankCostMeterial(u16 id) const
{
    return findBy(m_awakenings, &QOR_RankUpCostCfg::getID, id);
}

u16 QOR_RankCost::getAwakenLevelLimit(u16 id) const
{
    const QOR_RankUpCostCfg* row = getRankCostMeterial(id);
    return row ? row->getLevelLimit() : 1;
}
