/*
 * Gives names to the numbers that fishing uses with the server and the text table: the result at
 * the head of a cast reply, the message ids and the text ids.
 */
#pragma once

#include "Game/core/Types.h"

namespace fishing {

// A catch is read only after Caught. The values 6 to 10 have no names of their own up to the last,
// and the page treats them like Refused.
enum class CastResult : u8 {
    Refused = 0,
    Caught = 1,
    NoTimes = 2,
    LevelTooLow = 3,
    Failed = 4,
    BagFull = 5,
    /// The last of those that say nothing more.
    LastRefusal = 10,
};

namespace msg {
inline constexpr MessageId Cast = 10501;
inline constexpr MessageId CastReply = 10502;
inline constexpr MessageId AutoCheck = 10518;
inline constexpr MessageId AutoCheckReply = 10519;
} // namespace msg

namespace text {
inline constexpr TextId AutoVip = 10066;
inline constexpr TextId NextTime = 10067;
inline constexpr TextId TimesLeft = 10068;
inline constexpr TextId AutoTooLowVip = 10069;
inline constexpr TextId Failed = 10433;
inline constexpr TextId Coin = 10526;
inline constexpr TextId Exp = 10527;
inline constexpr TextId NoTimes = 10697;
inline constexpr TextId LevelTooLow = 10698;
inline constexpr TextId BagFull = 10699;
inline constexpr TextId AutoStoppedByLevelUp = 10878;
} // namespace text

} // namespace fishing
