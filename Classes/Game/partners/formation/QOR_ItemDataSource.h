#pragma once

#include "Game/items/list/QOR_EquipDataSource.h"
#include "Game/partners/list/QOR_PartnerNodeMain.h"

/// An equipment source over the given pieces, for a list page that is as wide as a partner cell.
class QOR_ItemDataSource : public QOR_EquipDataSource {
public:
    explicit QOR_ItemDataSource(ItemList pieces) { setGroupDataSource(std::move(pieces)); }

    void fillCell(engine::TableCell& cell, std::size_t index) override
    {
        QOR_EquipDataSource::fillCell(cell, index);
        for (const auto& row : cell.children())
            row->setX(QOR_PartnerNodeMain::getNodeSize().width / 2);
    }
};
