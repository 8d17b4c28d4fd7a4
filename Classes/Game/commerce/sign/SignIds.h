#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace sign {

namespace msg {
inline constexpr MessageId LoginRewards = 10139;
inline constexpr MessageId LoginRewardsReply = 10140;
inline constexpr MessageId DailyList = 11001;
inline constexpr MessageId DailyListReply = 11002;
inline constexpr MessageId Draw = 11005;
inline constexpr MessageId DrawReply = 11006;
} // namespace msg

/// The kinds of daily entry. Only the daily sign-in is used.
enum class DailyKind : u8 { SignIn = 2 };

enum class DrawResult : u8 { Signed = 1 };

/// Today's sign-in as last seen.
enum class SignState : u8 { Open = 0, Taken = 1, None = 2 };

/// How many days the sign-in window lists, today's first.
inline constexpr int kShownDays = 30;

namespace text {
inline constexpr TextId Today = 10260;
inline constexpr TextId Tomorrow = 10591;
inline constexpr TextId Day = 10592;
inline constexpr TextId SignFirst = 10594;
inline constexpr TextId ComesIn = 10595;
} // namespace text

struct DrawReply {
    DrawResult result{};

    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

} // namespace sign
