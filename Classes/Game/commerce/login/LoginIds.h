#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace login {

enum class DayState : u8 { NotYet = 0, Claimable = 1, Claimed = 2 };
enum class ClaimResult : u8 { Claimed = 1 };

/// The reward icons that a day shows.
inline constexpr std::size_t kShownRewards = 3;

/// Heard by the controller, the window and the entrance.
struct ClaimReply {
    ClaimResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

namespace msg {
inline constexpr MessageId Days = 11969;
inline constexpr MessageId DaysReply = 11970;
inline constexpr MessageId Claim = 11972;
inline constexpr MessageId ClaimReply = 11973;
} // namespace msg

namespace text {
inline constexpr TextId ClaimFailed = 11069;
inline constexpr TextId Day = 13019;
} // namespace text

} // namespace login
