#pragma once

#include "Sandbox/world/World.h"

namespace sandbox {

/// What the player's guild buildings hold for the player: the hall's contributions, the dungeon's progress and
/// blessings, the shop's goods and the sign-ins.
struct GuildBuildings {
    struct ConLine {
        std::string name;
        u32 amount = 0;
    };
    struct Goods {
        u16 id = 0;
        u8 left = 0;
    };

    u8 buildTimes = 3;
    std::vector<ConLine> conLog{{"Arlo", 10}, {"Bryn", 30}};
    /// The stage now to be fought, the highest stage opened and the highest stage ever cleared.
    u32 nowDungeon = 201;
    u32 openDungeon = 202;
    u32 maxDungeon = 201;
    /// Emptied as the blessings are used; filled from the members on first use.
    std::vector<u32> blessIds;
    bool blessingsDealt = false;
    std::vector<Goods> goods{{1, 2}, {2, 1}, {3, 5}, {4, 0}};
    u8 signTimes = 0;
    u32 canSignTime = 0;
    std::vector<std::string> signLog{"Dara", "Eben"};
};

// For journeys.

/// The first stage of the dungeon's second chapter, which the player is at.
inline constexpr u32 kCurrentStage = 201;

} // namespace sandbox
