#pragma once

#include "Sandbox/net/Message.h"

namespace sandbox {

// In seconds, as the server's clock counts.
inline constexpr u32 kMinute = 60;
inline constexpr u32 kHour = 60 * kMinute;
inline constexpr u32 kDay = 24 * kHour;

} // namespace sandbox
