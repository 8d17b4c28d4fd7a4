#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/lists/SelectListWindow.h"

/// A page for picking from a list of `RefPtr` rows; the selected row, which is not among them, stays on top. Set
/// up its `source()`, then call `reloadData`. A unit's origin is its centre.
template <class Row>
class QOR_SelectLayerList : public SelectListWindow {
public:
    QOR_SelectUnitDataSource<Row>& source() { return m_source; }

private:
    UnitSource& units() override { return m_source; }
    bool hasSelection() const override { return bool(m_source.getSelectData()); }
    RefPtr<Node> createSelectedUnit() const override { return m_source.createUnitByData(m_source.getSelectData(), -1); }

    QOR_SelectUnitDataSource<Row> m_source;
};
