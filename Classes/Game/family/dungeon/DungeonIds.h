#pragma once

#include "Game/family/guild/GuildIds.h"

namespace dungeon {

/// A chapter's id is its number times this; a stage's id is its chapter's number times this plus its place.
inline constexpr u32 kChapterStep = 100;

namespace text {
inline constexpr TextId ChapterNeedsLevel = 10927;
inline constexpr TextId ChapterLocked = 10928;
inline constexpr TextId ChapterAhead = 10929;
inline constexpr TextId ChapterUnderWay = 10930;
inline constexpr TextId ChapterCleared = 10931;
inline constexpr TextId MemberGone = 11062;
} // namespace text

enum class FightResult : u8 { Done = 0, StaleBlessing = 5 };

} // namespace dungeon
