/*
 * Holds the numbers that the fund's requests, replies and windows share: one-byte states and
 * results, message ids and text ids.
 */
#pragma once

#include "Game/core/Types.h"

namespace fund {

// Claimable alone enables a tier's button, and Claimed swaps the button for the mark.
enum class TierState : u8 { NotYet = 0, Claimable = 1, Claimed = 2 };
// The fund window pairs each value with a text, so a new one needs a row in that table too.
enum class ClaimResult : u8 { Claimed = 0, LevelTooLow = 1, NotBought = 2, AlreadyClaimed = 3, Closed = 4 };
enum class BuyResult : u8 { Bought = 0, VipTooLow = 1, TooLittleGold = 2, AlreadyBought = 3 };

namespace msg {
inline constexpr MessageId List = 11986;
inline constexpr MessageId ListReply = 11987;
inline constexpr MessageId Claim = 11989;
inline constexpr MessageId ClaimReply = 11990;
inline constexpr MessageId Buy = 11991;
inline constexpr MessageId BuyReply = 11992;
} // namespace msg

namespace text {
inline constexpr TextId Claimed = 10316;
inline constexpr TextId ClaimLevelTooLow = 10509;
inline constexpr TextId NotBought = 11088;
inline constexpr TextId AlreadyClaimed = 11089;
inline constexpr TextId ClaimClosed = 11090;
inline constexpr TextId Bought = 10082;
inline constexpr TextId BuyVipTooLow = 10583;
inline constexpr TextId BuyTooLittleGold = 11002;
inline constexpr TextId AlreadyBought = 11091;
// Filled with the tier's level and then its gold.
inline constexpr TextId Tier = 11092;
inline constexpr TextId Rule = 11093;
} // namespace text

} // namespace fund
