#pragma once

#include "Game/core/Types.h"

namespace daily {

/// A type's index runs from 0; on the wire it is one more.
inline constexpr int kTypeCount = 4;

/// What the server offers for a type. Any other value offers a reset.
namespace offer {
inline constexpr u8 None = 0;
inline constexpr u8 UsedUp = 3;
} // namespace offer

enum class ResetResult : u8 { Reset = 0, VipTooLow = 1, NoResetsLeft = 2, FightsStillLeft = 3, TooLittleGold = 4 };
enum class FightResult : u8 {
    Fought = 0,
    NoChallengesLeft = 1,
    TooLittleEnergy = 2,
    LevelTooLow = 3,
    ClosedToday = 4,
    UnknownLevel = 5
};

namespace msg {
inline constexpr MessageId Info = 10222;
inline constexpr MessageId InfoReply = 10223;
inline constexpr MessageId Fight = 10226;
inline constexpr MessageId FightReply = 10227;
inline constexpr MessageId Reset = 10228;
inline constexpr MessageId ResetReply = 10229;
} // namespace msg

namespace text {
inline constexpr TextId VipTooLow = 10583;
inline constexpr TextId TooLittleEnergy = 10706;
inline constexpr TextId LevelTooLow = 10990;
inline constexpr TextId ClosedToday = 11502;
inline constexpr TextId UnknownLevel = 11503;
inline constexpr TextId ResetNeedsVip = 11504;
inline constexpr TextId FightsStillLeft = 11505;
inline constexpr TextId ResetTitle = 11506;
inline constexpr TextId ResetQuestion = 11507;
inline constexpr TextId NoResetsLeft = 11508;
inline constexpr TextId Confirm = 13007;
} // namespace text

} // namespace daily
