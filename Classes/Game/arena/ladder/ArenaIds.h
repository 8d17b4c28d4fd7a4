/*
 * Holds the numbers that the arena shares with the server and the text table: report kinds, result
 * codes, message IDs and text IDs. The function class and the arena's window send, register and
 * compare them, so a changed value breaks the match with the other side.
 */
#pragma once

#include "Game/core/Types.h"

namespace ladder {

/// The challenges of a player who has used none.
inline constexpr u8 kFullChallenges = 15;

enum class ReportKind : u8 { Arena = 4, Rule = 5 };

// Success is 1 here and in ReplayResult but 0 in BoxResult, so a result cannot be tested as a
// plain truth value. After a code other than Fought the handlers read nothing more.
enum class FightResult : u8 {
    Fought = 1,
    RankChanged = 2,
    NoChallengesLeft = 3,
    OpponentBusy = 4,
    OwnRow = 5,
    EmptyTeam = 6
};
/// Anything else means that the record is gone.
enum class ReplayResult : u8 { Found = 1 };
enum class BoxResult : u8 { Opened = 0 };

namespace msg {
inline constexpr MessageId Ladder = 10801;
inline constexpr MessageId LadderReply = 10802;
inline constexpr MessageId Fight = 10804;
inline constexpr MessageId FightReply = 10805;
inline constexpr MessageId OpenBox = 10812;
inline constexpr MessageId OpenBoxReply = 10813;
inline constexpr MessageId Reports = 11501;
inline constexpr MessageId ReportsReply = 11502;
inline constexpr MessageId NewReports = 11504;
inline constexpr MessageId Replay = 11520;
inline constexpr MessageId ReplayReply = 11521;
inline constexpr MessageId UnreadReports = 11531;
} // namespace msg

namespace text {
inline constexpr TextId Today = 10260;
inline constexpr TextId DaysAgo = 10261;
inline constexpr TextId OutOfReach = 10355;
inline constexpr TextId Challenges = 10356;
inline constexpr TextId NextChallenge = 10358;
inline constexpr TextId NoReplay = 10359;
inline constexpr TextId PlacesGained = 10363;
inline constexpr TextId RankChanged = 10761;
inline constexpr TextId OpponentBusy = 10763;
inline constexpr TextId OwnRow = 10764;
inline constexpr TextId EmptyTeam = 10765;
} // namespace text

} // namespace ladder
