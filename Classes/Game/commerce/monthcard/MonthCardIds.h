/*
 * Ids and result codes for buying the month card, drawing its daily gold and asking for its state.
 */
#pragma once

#include "Game/core/Types.h"

namespace monthcard {

/// Posted after every reply about the card.
inline constexpr auto kChangedEvent = "aprcard_open_status_changed";

// Success is 0 here and in DrawResult, so a value-initialised result already reads as success,
// unlike login::ClaimResult, where success is 1.
enum class BuyResult : u8 { Bought = 0, NoGold = 1, Refused = 2, Running = 3 };
enum class DrawResult : u8 { Drawn = 0, Failed = 1, Refused = 2 };

namespace msg {
// Each reply's id is its request's id plus one, as with 11913 and 11914.
inline constexpr MessageId Info = 11913;
inline constexpr MessageId InfoReply = 11914;
inline constexpr MessageId Buy = 11915;
inline constexpr MessageId BuyReply = 11916;
inline constexpr MessageId Draw = 11917;
inline constexpr MessageId DrawReply = 11918;
} // namespace msg

namespace text {
inline constexpr TextId Bought = 10893;
inline constexpr TextId NoGold = 10078;
inline constexpr TextId BuyRefused = 10894;
inline constexpr TextId CardRunning = 10889;
inline constexpr TextId PayMore = 10890;
inline constexpr TextId DrawnToday = 10891;
inline constexpr TextId NoCard = 10892;
inline constexpr TextId Drawn = 10079;
inline constexpr TextId DrawFailed = 10080;
inline constexpr TextId DrawRefused = 10895;
} // namespace text

} // namespace monthcard
