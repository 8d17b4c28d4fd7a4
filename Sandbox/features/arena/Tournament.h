#pragma once

#include "Sandbox/world/Player.h"

namespace sandbox {

/// The tournament as one player follows it. Its schedule moves on by itself at the end of each step.
struct TournamentPlan {
    u8 step = 18;
    /// The server time at which the step ends; 0 for a step without an end.
    u32 endsAt = 0;
    bool canEnter = true;
    bool isSigned = true;
    bool autoSign = false;
    /// Whether an earlier tournament had a champion.
    bool hadChampion = true;
    u32 betRoleId = 0;
    u32 betCoin = 0;
};

/// The plan of the player who logged in last; change it before the client next asks.
TournamentPlan& tournamentPlan(Player& player);
/// The seconds that a step lasts once it has begun.
u32 tournamentStepSeconds(u8 step);
/// Puts the tournament at that step, ending at that time, and pushes the change to the player.
void setTournamentStep(Player& player, u8 step, u32 endsAt);
/// The role id of the player who wins the tournament.
u32 tournamentChampion();

} // namespace sandbox
