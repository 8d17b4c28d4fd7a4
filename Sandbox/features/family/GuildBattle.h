#pragma once

#include "Sandbox/world/World.h"

namespace sandbox {

/// One participant of the guild battle, on either side.
struct BattleParticipant {
    u8 pos = 0;
    u32 roleId = 0;
    u32 familyId = 0;
    std::string name;
    u32 icon = 0;
    u16 level = 1;
    bool unveiled = false;
    u8 hp = 100;
    u8 attacked = 0;
    u8 action = 3;
    u8 energyOwned = 3;
    u8 energyGot = 0;
    u32 score = 0;

    void write(Writer& out, const std::vector<struct BattleLogLine>& logs) const;
};

struct BattleLogLine {
    u32 time = 0;
    std::string attacker;
    std::string defender;
    u64 replayId = 0;
    bool attackerWon = false;

    void write(Writer& out) const;
};

/// The guild battle as the player's family sees it.
struct GuildBattle {
    u8 stage = 1;
    /// When the stage ends.
    u32 stageEnd = 0;
    bool signedUp = false;
    bool joined = false;
    u16 rivalId = 0;
    std::string rivalName;
    u8 attacks = 3;
    u8 inspections = 2;
    bool lost = false;
    u32 nextAllIn = 0;
    std::vector<BattleParticipant> own;
    std::vector<BattleParticipant> rivals;
    std::vector<BattleLogLine> logs;
    bool filled = false;
};

// For journeys.

/// The rival family of every guild battle.
inline constexpr u16 kRivalFamily = 901;
/// The guild battle of the player's family in that stage, with both sides filled, its end that far off.
void setGuildBattle(Player& player, u8 stage, u32 secondsLeft);
/// The player is in neither side's list.
void leaveGuildBattleLists(Player& player);

} // namespace sandbox
