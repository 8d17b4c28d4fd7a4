/*
 * Holds the message and text numbers for the champion code as inline constants, shared by all
 * including sources.
 */
#pragma once

#include "Game/core/Types.h"

namespace champion {

namespace msg {
inline constexpr MessageId Ask = 13433;
inline constexpr MessageId Reply = 13434;
} // namespace msg

namespace text {
inline constexpr TextId Power = 10912;
inline constexpr TextId Family = 10913;
inline constexpr TextId NoFamily = 11067;
} // namespace text

} // namespace champion
