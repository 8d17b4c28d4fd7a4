#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace gift {

namespace msg {
inline constexpr MessageId List = 11007;
inline constexpr MessageId ListReply = 11008;
inline constexpr MessageId Claim = 11011;
inline constexpr MessageId ClaimReply = 11012;
} // namespace msg

/// What a goal counts: seconds online today, the role's level, or the days of logging in.
enum class EGiftType : u8 { Online = 1, Level = 2, LoginDays = 3 };

enum class ClaimResult : u8 { Claimed = 0, AlreadyClaimed = 1, NotReached = 2, BagFull = 3 };

/// The tutorial's tag for a tap on the entrance.
inline constexpr int kEntranceTutorialTag = 1021;

namespace text {
inline constexpr TextId Claimed = 10028;
inline constexpr TextId NotYet = 10029;
inline constexpr TextId Claim = 10030;
inline constexpr TextId LoginDay = 10034;
inline constexpr TextId Level = 10035;
inline constexpr TextId LevelTooLow = 10086;
inline constexpr TextId BagFull = 10090;
inline constexpr TextId NotOnlineLongEnough = 10702;
inline constexpr TextId DayNotCome = 10703;
inline constexpr TextId LoginDaysPage = 10923;
inline constexpr TextId LevelPage = 10924;
inline constexpr TextId OnlinePage = 10925;
} // namespace text

struct ClaimReply {
    EGiftType kind{};
    u32 need = 0;
    ClaimResult result{};

    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(kind, need, result); }
};

} // namespace gift
