#pragma once

#include "Sandbox/world/Fight.h"

namespace sandbox {

/// One of the made-up other players who fill the ladder and the rankings.
struct Rival {
    u32 id = 0;
    bool male = true;
    u8 title = 0;
    u32 head = 0;
    /// Empty for one without a family.
    std::string family;
    u32 campaignStars = 0;
    /// With the rival's name and level.
    FightSide side;
};

/// The same in every world, by falling level.
const std::vector<Rival>& rivals();
/// Null when no rival has that role id.
const Rival* findRival(u32 roleId);

/// The player as others see them.
Rival asRival(Player& player);

} // namespace sandbox
