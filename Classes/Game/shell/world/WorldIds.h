#pragma once

#include "Game/core/Types.h"
#include "Game/core/function/FunctionType.h"

#include <array>

namespace world {

/// From left to right.
inline constexpr std::array kFunctions{FunctionType::CheckCase,   FunctionType::Pvp,        FunctionType::Crusade,
                                       FunctionType::TrainerRoad, FunctionType::BattleCoin, FunctionType::WorldBoss,
                                       FunctionType::PerfectRace};

namespace text {
inline constexpr TextId Open = 10608;
inline constexpr TextId Locked = 10609;
} // namespace text

} // namespace world
