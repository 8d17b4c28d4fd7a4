#pragma once

#include "Game/core/Types.h"

namespace handbook {

namespace msg {
inline constexpr MessageId List = 11601;
inline constexpr MessageId ListReply = 11602;
inline constexpr MessageId Collected = 11603;
} // namespace msg

namespace text {
inline constexpr TextId EquipmentOfStar = 10346;
inline constexpr TextId PartnersOfStar = 10347;
} // namespace text

/// A list of the book, and its tab.
enum class Kind : u8 { Partner = 1, Treasure = 2, Equipment = 3 };

} // namespace handbook
