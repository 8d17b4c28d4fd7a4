#pragma once

#include "Game/arena/ranking/QOR_RankingNodeDungeon.h"
#include "Game/arena/ranking/QOR_RankingNodePower.h"
#include "Game/core/lists/UnitSource.h"

/// A table's source over its own copy of a ranking list, which shows with its first row on top.
class QOR_RankingDataSource : public RowSource<RefPtr<QOR_RankingData>> {
public:
    void setDataVector(RefList<QOR_RankingData> rows) { m_rows = std::move(rows); }
    const RefList<QOR_RankingData>& rows() const override { return m_rows; }

private:
    RefList<QOR_RankingData> m_rows;
};

/// The source whose rows are shown by `Cell`.
template <class Cell>
class RankingSourceOf : public QOR_RankingDataSource {
public:
    RankingSourceOf()
    {
        setReverse(true);
        setUnitSize(QOR_RankingNodeUnit::getNodeSize());
        setCreateUnit([](const RefPtr<QOR_RankingData>& row, int) {
            const auto cell = make<Cell>();
            if (cell)
                cell->setData(row);
            return cell;
        });
    }
};

using QOR_RankingDataSourcePower = RankingSourceOf<QOR_RankingNodePower>;
using QOR_RankingDataSourceLevel = RankingSourceOf<QOR_RankingNodeLevel>;
using QOR_RankingDataSourceArena = RankingSourceOf<QOR_RankingNodeArena>;
using QOR_RankingDataSourceDungeon = RankingSourceOf<QOR_RankingNodeDungeon>;
