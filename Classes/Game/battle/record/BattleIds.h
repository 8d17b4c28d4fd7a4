#pragma once

#include "Game/core/Types.h"

enum class BattleType {
    /// Also the expedition, the trainer road, the world boss, a friend's challenge and the prologue.
    Campaign = 1,
    Arena = 2,
    Tournament = 5,
    /// Also the coin battle.
    Daily = 6,
    FamilyDungeon = 7,
    FamilyBattle = 8,
    Other = 9,
};

namespace battle {

/// Attackers stand on positions 1 to 6, defenders on -1 to -6.
inline constexpr int kSideSize = 6;
/// The rage from which an action with a target is a must-kill.
inline constexpr int kFullRage = 100;

/// The action ids with a meaning beyond their configuration.
namespace action {
inline constexpr u16 Death = 4;
inline constexpr u16 StunEnds = 5;
inline constexpr u16 Rebirth = 9;
inline constexpr u16 CriticalMark = 10;
inline constexpr u16 MissMark = 11;
inline constexpr u16 RageChange = 13;
} // namespace action

/// The bits of an action's state.
namespace state {
inline constexpr u32 Missed = 0x04;
inline constexpr u32 Dead = 0x10;
inline constexpr u32 Stunned = 0x20;
inline constexpr u32 Critical = 0x40;
} // namespace state

namespace text {
inline constexpr TextId PrologueFoes = 10416;
inline constexpr TextId PrologueHeroes = 10417;
inline constexpr TextId OwnSide = 10537;
inline constexpr TextId CannotSkip = 10606;
} // namespace text

} // namespace battle
