#pragma once

#include "Game/core/Types.h"

enum class RewardType : u8 { Item = 1, Partner = 2 };

/// In a reward, a currency is an item with one of these template ids.
namespace reward {
inline constexpr u16 Exp = 30005;
/// What the role's record calls badges.
inline constexpr u16 Berry = 30006;
inline constexpr u16 Coin = 30007;
inline constexpr u16 Gold = 30008;
} // namespace reward
