#pragma once

#include "Game/core/Types.h"

namespace coinbattle {

enum class Level : u8 { Easy = 1, Normal = 2, Hard = 3 };

/// The result of a fight that took place.
inline constexpr u8 kFought = 0;

namespace msg {
inline constexpr MessageId Info = 10217;
inline constexpr MessageId InfoReply = 10218;
inline constexpr MessageId Fight = 10219;
inline constexpr MessageId FightReply = 10220;
} // namespace msg

namespace text {
inline constexpr TextId LevelTooLow = 10086;
inline constexpr TextId NoFightsLeft = 10093;
inline constexpr TextId TooSoon = 10094;
inline constexpr TextId CoolingDown = 10095;
inline constexpr TextId Opponent = 10307;
} // namespace text

} // namespace coinbattle
