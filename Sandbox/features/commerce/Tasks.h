#pragma once

#include "Sandbox/world/Player.h"

#include <initializer_list>

namespace sandbox {

/// What the player does that the tasks and achievements count, each where it happens.
enum class Deed : u8 {
    CampaignWin,
    /// Also a campaign win.
    HardCampaignWin,
    ArenaFight,
    ArenaWin,
    /// One for each partner drawn, ten for a ten-summon.
    Summon,
    ShopPurchase,
    EnergyGiven,
    CoinBattle,
    ExpeditionStage,
    ExpeditionEnd,
    FamilySignIn,
    Compose,
};

/// Counts a deed towards every task and achievement under way that follows it, and pushes those that moved. A daily
/// task that this finishes adds its points at once.
void count(Player& player, Deed deed, u32 times = 1);

/// Finishes a daily task under way: its points are added, which may open chests.
void finishDailyTask(Player& player, u32 id);

/// Finishes the achievements under way with these ids and tells the client in one push.
void finishAchievements(Player& player, std::initializer_list<u32> ids);

} // namespace sandbox
