/*
 * Names the ids of the messages used around the family's buildings, so that windows look texts up
 * by name instead of by number.
 */
#pragma once

#include "Game/family/guild/GuildIds.h"

namespace buildings {

namespace text {
inline constexpr TextId LevelUpBody = 10949;
inline constexpr TextId LevelUpTitle = 10950;
inline constexpr TextId LevelUpConfirm = 11065;
inline constexpr TextId LevelUpCancel = 10935;
inline constexpr TextId ScienceClosed = 10951;
inline constexpr TextId BattleNotOpen = 12180;
inline constexpr TextId BattleFamilyTooLow = 12181;
// Takes the place of the cost when the next level has none.
inline constexpr TextId HighestLevel = 11070;

inline constexpr TextId GiveGain = 10969;
inline constexpr TextId GiveOwnGain = 10970;
inline constexpr TextId NoGoldTitle = 10971;
inline constexpr TextId NoGoldBody = 10972;
inline constexpr TextId NoGoldBuy = 10973;
inline constexpr TextId NoGoldLater = 10974;
inline constexpr TextId NoCoinBody = 10976;
inline constexpr TextId NoCoinGet = 10977;
inline constexpr TextId NoCoinLater = 10978;
// Stands between the giver's name and the amount in the hall's log.
inline constexpr TextId GaveTheFamily = 11064;
} // namespace text

} // namespace buildings
