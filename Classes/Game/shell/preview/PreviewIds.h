#pragma once

#include "Game/core/Types.h"

namespace preview {

enum class ClaimResult : u8 { Claimed = 0 };

} // namespace preview

namespace preview::msg {

inline constexpr MessageId States = 20601;
inline constexpr MessageId StatesReply = 20602;
inline constexpr MessageId Claim = 20603;
inline constexpr MessageId ClaimReply = 20604;

} // namespace preview::msg
