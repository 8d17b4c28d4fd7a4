/*
 * Feeds the two tables: each source keeps a reversed list of the ranking's records and makes one
 * cell for a record, of its own cell type. The player source drops records without a name, while
 * the reward source keeps them, since a rank that nobody holds still has rewards to show.
 * setDataVector() changes only the source, so the table must be reloaded after it.
 */
#include "Game/commerce/rechargeranking/QOR_RechargeRankingDataSource.h"

#include "Game/commerce/rechargeranking/QOR_RechargeRankingNodeInfo.h"
#include "Game/commerce/rechargeranking/QOR_RechargeRankingNodeReward.h"

#include <algorithm>

namespace {

/// A table that fills bottom-up shows the first line of the reply at its top.
RefList<QOR_RechargeRankingData> bottomUp(const RefList<QOR_RechargeRankingData>& records)
{
    RefList<QOR_RechargeRankingData> reversed(records.rbegin(), records.rend());
    return reversed;
}

template <class Cell>
RefPtr<Node> cellFor(const RefPtr<QOR_RechargeRankingData>& record)
{
    const auto cell = make<Cell>();
    // A cell that cannot be made becomes an empty node, so the table is not handed null.
    if (!cell)
        return make<Node>();
    cell->setData(record);
    return cell;
}

} // namespace

QOR_RechargeRankingDataSourceInfo::QOR_RechargeRankingDataSourceInfo()
{
    setUnitSize(QOR_RechargeRankingNodeInfo::getNodeSize());
    setCreateUnit([](const RefPtr<QOR_RechargeRankingData>& record, int) {
        return cellFor<QOR_RechargeRankingNodeInfo>(record);
    });
}

void QOR_RechargeRankingDataSourceInfo::setDataVector(const RefList<QOR_RechargeRankingData>& records)
{
    setUnitSize(QOR_RechargeRankingNodeInfo::getNodeSize());
    // copy_if appends, so without this each refresh would add the rows again.
    m_records.clear();
    std::ranges::copy_if(bottomUp(records), std::back_inserter(m_records),
                         [](const auto& record) { return !record->getName().empty(); });
}

QOR_RechargeRankingDataSourceReward::QOR_RechargeRankingDataSourceReward()
{
    setUnitSize(QOR_RechargeRankingNodeReward::getNodeSize());
    setCreateUnit([](const RefPtr<QOR_RechargeRankingData>& record, int) {
        return cellFor<QOR_RechargeRankingNodeReward>(record);
    });
}

void QOR_RechargeRankingDataSourceReward::setDataVector(const RefList<QOR_RechargeRankingData>& records)
{
    setUnitSize(QOR_RechargeRankingNodeReward::getNodeSize());
    m_records = bottomUp(records);
}
