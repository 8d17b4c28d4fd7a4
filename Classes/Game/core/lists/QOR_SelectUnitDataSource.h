#pragma once

#include "Game/core/lists/UnitSource.h"

#include <algorithm>

/// A table's source with its own copy of the rows.
template <class Row>
class QOR_SelectUnitDataSource : public RowSource<Row> {
public:
    void setGroupDataSource(std::vector<Row> rows) { m_rows = std::move(rows); }
    const std::vector<Row>& rows() const override { return m_rows; }
    std::size_t getCount() const { return m_rows.size(); }

    /// Equal rows keep their order, so that a list does not shuffle when it is sorted again.
    template <class Less>
    void sortWithCallBack(Less less)
    {
        std::stable_sort(m_rows.begin(), m_rows.end(), less);
    }

private:
    std::vector<Row> m_rows;
};
