#pragma once

#include "Game/items/data/QOR_ItemData.h"

/// A stack of food in the level-up window, with the units of it that lie in no slot yet.
struct QOR_ExpItemDetail {
    RefPtr<QOR_ItemData> data;
    u16 count = 0;
};
