#include "Game/core/lists/UnitSource.h"

void UnitSource::processSelectUnit(Node& unit) const
{
    if (m_selectUnit)
        m_selectUnit(unit);
}

void UnitSource::fillCell(engine::TableCell& cell, std::size_t index)
{
    cell.removeAllChildren();
    // A controller drops rows a frame before its window hears of it and reloads.
    const std::size_t count = cellCount();
    if (index < count)
        cell.addChild(createUnitAt(m_reverse ? count - index - 1 : index));
}

RefPtr<TableView> addTableView(Node& container, engine::TableSource& source, TableView::FillOrder order,
                               engine::Direction direction)
{
    return container.emplaceChild<TableView>(&source, container.size(), direction, order);
}
