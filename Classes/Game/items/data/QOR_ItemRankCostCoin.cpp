/*
 * Loads the price rows and searches them in file order, so the first of two rows with the same
 * star and rank counts.
 */
#include "Game/items/data/QOR_ItemRankCostCoin.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/items/data/QOR_ItemRankCostCoinData.h"

bool QOR_ItemRankCostCoin::load()
{
    auto rows = readRows<QOR_ItemRankCostCoinData>("config/item_rank.xml", "ranks|rank");
    // Checked before `m_rows` is replaced: a failed load keeps the old prices.
    if (rows.empty())
        return false;
    m_rows = std::move(rows);
    return true;
}

void QOR_ItemRankCostCoin::destroy()
{
    m_rows.clear();
}

i64 QOR_ItemRankCostCoin::getCostCoin(u8 star, u16 rank) const
{
    for (const auto& row : m_rows) {
        if (row->getStar() == star && row->getRank() == rank)
            return row->getCoin();
    }
    return 0;
}
