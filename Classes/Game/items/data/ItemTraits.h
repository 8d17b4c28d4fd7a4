#pragma once

#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemTemplate.h"

namespace item {

/// The grade of the item's template.
inline u8 starOf(const QOR_ItemData& item)
{
    return item.getItemTemplate()->getItemStar();
}

} // namespace item
