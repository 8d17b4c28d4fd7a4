#pragma once

#include "Game/core/Types.h"

namespace item {

/// What an item cell shows beside the icon, the name and the stars.
enum class Display : u8 {
    Plain = 0,
    /// The level, the stats and the wearer.
    Equipment = 1,
    /// The count, the description and the uses left today.
    Treasure = 2,
};

/// The button groups of an item cell, as bits.
namespace usage {
inline constexpr int None = 0;
/// Enhance and level up.
inline constexpr int Improve = 2;
inline constexpr int Use = 4;
inline constexpr int Choose = 8;
inline constexpr int Open = 16;
} // namespace usage

namespace text {
inline constexpr TextId UsesLeft = 10137;
inline constexpr TextId WornBy = 10138;
inline constexpr TextId OpenSome = 10140;
inline constexpr TextId Combine = 10247;
inline constexpr TextId DebrisOwned = 10248;
inline constexpr TextId OpenMore = 10715;
inline constexpr TextId OpenOne = 10716;
inline constexpr TextId EnhanceButton = 10717;
inline constexpr TextId LevelUpButton = 10718;
inline constexpr TextId EquipButton = 10719;
inline constexpr TextId UseButton = 10721;
} // namespace text

} // namespace item
