#pragma once

#include "Game/items/data/QOR_ItemData.h"

/// What waits for the player in the bag, and the order of its pages.
namespace bag {

bool hasBox();
bool hasDebrisToCombine();

// Each gives the items of a page, sorted for a table that fills bottom-up: the last one is on top.
/// Worn pieces last; then by star, level, rank and template.
ItemList sortedEquipment(ItemList items);
/// Debris that can be combined last; then likewise.
ItemList sortedDebris(ItemList items);
/// Food, materials, usable items, boxes; then by star and uid.
ItemList sortedTreasures(ItemList items);

} // namespace bag
