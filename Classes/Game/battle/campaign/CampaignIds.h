/*
 * Packs a campaign position into one decimal number, two digits to a level, and names the ids and
 * result codes that the campaign's requests, replies and texts use. Each function strips the
 * levels it does not need by dividing by kIdStep: a stage id gives its chapter, and a chapter id
 * gives its page or its list. A chapter id already carries its list and page, so the last two
 * functions take the chapter and not the stage.
 */
#pragma once

#include "Game/core/Types.h"

namespace campaign {

/// The three lists of chapters, and the tab of the daily battle beside them.
enum class Difficulty : u8 { Normal = 1, Hard = 2, God = 3, Daily = 4 };

enum class FightResult : u8 { Fought = 1, NeedsEnergy = 2, NoTimesLeft = 3, Locked = 4, Refused = 5 };
enum class BoxResult : u8 { Opened = 1, NeedsStars = 2, OpenedBefore = 3 };
enum class SweepResult : u8 { Swept = 1, NoTimesLeft = 2, NeedsEnergy = 3, NeedsStars = 4, NeedsLevel = 5, Locked = 6 };

inline constexpr u8 kMostStars = 3;
/// A chapter's star boxes count from 1.
inline constexpr u8 kBoxCount = 3;

// The stage id 1020305 reads: list 1, page 2, chapter 3, stage 5.
inline constexpr u32 kIdStep = 100;

constexpr u32 chapterOfStage(u32 stageId)
{
    // 1020305 / 100 = 10203, which is the whole chapter id and not just the 3 in it.
    return stageId / kIdStep;
}

constexpr u32 pageOfChapter(u32 chapterId)
{
    // 10203 / 100 = 102, and the remainder by 100 drops the list and leaves page 2. An id of 0
    // gives page 0.
    return chapterId / kIdStep % kIdStep;
}

constexpr Difficulty listOfChapter(u32 chapterId)
{
    // 10203 / 10000 = 1, Normal. The cast checks nothing, so an id of 0 gives a value that no
    // enumerator names.
    return Difficulty(chapterId / (kIdStep * kIdStep));
}

namespace msg {
inline constexpr MessageId Progress = 10201;
inline constexpr MessageId ProgressReply = 10202;
inline constexpr MessageId Chapter = 10203;
inline constexpr MessageId ChapterReply = 10204;
inline constexpr MessageId Fight = 10206;
inline constexpr MessageId FightReply = 10207;
inline constexpr MessageId ClaimBox = 10208;
inline constexpr MessageId ClaimBoxReply = 10209;
inline constexpr MessageId Sweep = 10214;
inline constexpr MessageId SweepReply = 10215;
} // namespace msg

namespace text {
inline constexpr TextId NoSuchList = 10112;
inline constexpr TextId Energy = 10113;
inline constexpr TextId NextEnergy = 10114;
inline constexpr TextId EnergyFull = 10115;

inline constexpr TextId StageTitle = 10118;
inline constexpr TextId FightNeedsEnergy = 10704;
inline constexpr TextId NoTimesLeft = 10116;
inline constexpr TextId FightLocked = 10705;
inline constexpr TextId FightRefused = 10125;

inline constexpr TextId Congratulations = 10120;
inline constexpr TextId ChapterCleared = 10119;
inline constexpr TextId NextChapter = 10712;
inline constexpr TextId Stay = 10713;
inline constexpr TextId AllCleared = 10714;

inline constexpr TextId BoxNeed = 11094;
inline constexpr TextId BoxTaken = 10028;
inline constexpr TextId BoxLocked = 10029;
inline constexpr TextId BoxClaim = 10030;
inline constexpr TextId BoxOpened = 10393;
inline constexpr TextId BoxNeedsStars = 10710;
inline constexpr TextId BoxOpenedBefore = 10711;

inline constexpr TextId SweepNeedsStars = 10117;
inline constexpr TextId SweepNeedsEnergy = 10707;
inline constexpr TextId SweepNeedsLevel = 10708;
inline constexpr TextId SweepLocked = 10709;
inline constexpr TextId SweptAllEnergy = 10209;
inline constexpr TextId SweptAllTimes = 10210;
} // namespace text

} // namespace campaign
