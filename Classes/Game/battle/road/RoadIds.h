/*
 * Holds the numbers that the road's windows share: stage ids, statuses, reply results, message ids
 * and text ids. The result enums are read straight from reply buffers, so their width and values
 * are part of the message format.
 */
#pragma once

#include "Game/core/Types.h"

/// `Rewarded` is a passed stage whose box is open, which only the road's last one stays.
enum class ERoadDungeonStatus : u8 { NotPassed = 0, Passed = 1, Rewarded = 2 };
// Worked out on the client from the stage's status, so its values are free of any message format.
enum class ERoadBoxStatus { Openable, Locked, Opened };

namespace road {

// Anchor 0 holds stage 101 and anchor 39 stage 140. The map turns an index into an id by adding
// this number, so stage ids have to run without gaps.
inline constexpr int kFirstStageId = 101;
// Sizes the map's anchor arrays, so the layout needs as many stage and box anchors.
inline constexpr int kStageCount = 40;

enum class ResetResult : u8 { Reset = 0, NoResetsLeft = 1 };
enum class FightResult : u8 { Fought = 0, NotUnlocked = 1, AlreadyBeaten = 2 };
enum class BoxResult : u8 { Opened = 0, NotUnlocked = 1, Claimed = 2 };

namespace msg {
// Up to StartRunReply a request has an odd id and its reply the next one, as with 14103 and 14104.
// The run's later messages break this pattern.
inline constexpr MessageId Info = 14101;
inline constexpr MessageId InfoReply = 14102;
inline constexpr MessageId Reset = 14103;
inline constexpr MessageId ResetReply = 14104;
inline constexpr MessageId Fight = 14105;
inline constexpr MessageId FightReply = 14106;
inline constexpr MessageId ExtraFight = 14107;
inline constexpr MessageId ExtraFightReply = 14108;
inline constexpr MessageId Box = 14109;
inline constexpr MessageId BoxReply = 14110;
inline constexpr MessageId StartRun = 14111;
inline constexpr MessageId StartRunReply = 14112;
inline constexpr MessageId RunProgress = 14113;
inline constexpr MessageId EndRun = 14114;
inline constexpr MessageId RunEnded = 14115;
} // namespace msg

namespace text {
inline constexpr TextId NotReached = 10026;
inline constexpr TextId BoxIsEmpty = 10027;
inline constexpr TextId Claimed = 10028;
inline constexpr TextId ResetDone = 10393;
inline constexpr TextId StagePassed = 10500;
inline constexpr TextId ExtraOpponent = 10502;
inline constexpr TextId NotUnlocked = 10628;
inline constexpr TextId ExtraTitle = 10809;
inline constexpr TextId ExtraOffer = 10810;
inline constexpr TextId AlreadyBeaten = 10811;
inline constexpr TextId NoResetsLeft = 10812;
inline constexpr TextId ResetTitle = 10914;
inline constexpr TextId ResetQuestion = 10915;
inline constexpr TextId NothingToReset = 11072;
inline constexpr TextId CannotRun = 11074;
inline constexpr TextId RunFinished = 11076;
inline constexpr TextId RunLost = 11077;
inline constexpr TextId RunStopped = 11078;
inline constexpr TextId NoRun = 11079;
inline constexpr TextId RunEndButton = 11080;
inline constexpr TextId RunEndTitle = 11081;
} // namespace text

} // namespace road
