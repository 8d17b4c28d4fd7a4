/*
 * Names the text IDs that the sign-in window uses for its hints, hours, button titles and log
 * lines.
 */
#pragma once

#include "Game/core/Types.h"

namespace sign {

namespace text {
inline constexpr TextId NextCostHint = 10961;
inline constexpr TextId NoneLeftHint = 10962;
inline constexpr TextId OpenHours = 10963;
inline constexpr TextId LogName = 10965;
inline constexpr TextId LogGot = 10966;
inline constexpr TextId AllDone = 10967;
inline constexpr TextId SignIn = 10968;
} // namespace text

} // namespace sign
