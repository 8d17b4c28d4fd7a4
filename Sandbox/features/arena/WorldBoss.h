#pragma once

#include "Sandbox/world/Player.h"

namespace sandbox {

/// The world boss as one player meets it.
struct BossPlan {
    bool open = true;
    u64 maxHp = 5'000'000;
    u64 hp = 3'750'000;
    /// The server time at which the next boss opens while none is.
    u32 beginsAt = 0;
    /// Whether the last boss left a record of its damage list.
    bool hasPrevious = true;
};

BossPlan& worldBossPlan(Player& player);
/// Opens or closes the boss, and tells the player.
void setWorldBossOpen(Player& player, bool open);
/// Other players' hits: a broadcast of them and the boss's new HP.
void hitWorldBoss(Player& player, const std::vector<std::pair<std::string, u64>>& hits);
/// The boss stops, killed or not; the player hears of it and of the boss being closed.
void stopWorldBoss(Player& player, bool killed);

} // namespace sandbox
