#pragma once

#include "Sandbox/world/Player.h"

#include <map>

namespace sandbox {

/// What a player bought of each goods, by shop and goods id: `player.state<ShopCounts>()`.
struct ShopCounts {
    std::map<std::pair<u16, u16>, u32> total;
    std::map<std::pair<u16, u16>, u32> today;
};

/// One slot of the treasure shop.
struct TreasureSlot {
    u8 type = 1;
    u16 typeId = 0;
    u32 num = 1;
    u8 costType = 1;
    u32 cost = 0;
    bool bought = false;
    u8 index = 0;

    void write(Writer& out) const;
};

/// The treasure shop's offer: `player.state<Treasures>()`.
struct Treasures {
    std::string saleName = "Spring sale";
    u32 saleEnd = 0;
    u8 multiplier = 1;
    /// In hundredths of a percent of the price.
    u16 discounts = 8000;
    u32 nextRefresh = 0;
    std::vector<TreasureSlot> slots;
};

} // namespace sandbox
