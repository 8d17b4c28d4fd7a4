#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/list/ItemListIds.h"

struct QOR_ItemSelector;

/// A table's source over all the equipment, worn or not, that the player owns when the source is made.
class QOR_EquipDataSource : public QOR_SelectUnitDataSource<RefPtr<QOR_ItemData>> {
public:
    QOR_EquipDataSource();
    QOR_EquipDataSource(const QOR_EquipDataSource&) = delete;
    QOR_EquipDataSource& operator=(const QOR_EquipDataSource&) = delete;

    // Both apply to the cells that are made from now on.
    void setUsage(int usage) { m_usage = usage; }
    void setSelector(const QOR_ItemSelector* selector) { m_selector = selector; }

private:
    int m_usage = item::usage::Improve;
    const QOR_ItemSelector* m_selector = nullptr;
};
