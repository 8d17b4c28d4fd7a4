#pragma once

#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {

/// A player's way along the expedition's road: `player.state<Expedition>()`. The keys are the role's.
struct Expedition {
    enum class Kind : u8 { Battle = 1, Box = 2, Choice = 3 };

    struct Stage {
        Kind kind = Kind::Battle;
        FightSide rival;
        u8 bonus = 0;
        /// What a box holds, or a choice's two gifts.
        std::vector<Reward> rewards;
    };

    explicit Expedition(Player& player);

    /// Null at the end of the road.
    const Stage* currentStage() const { return current <= stages.size() ? &stages[current - 1u] : nullptr; }

    std::vector<Stage> stages;
    /// From 1.
    u16 current = 1;
    bool newDay = true;
    bool open = false;
    bool fallen = false;
    /// In percent of the team's power.
    u16 bonus = 0;
    bool allowSkip = false;
    u16 skips = 0;
    u8 skipsCollected = 0;
};

} // namespace sandbox
