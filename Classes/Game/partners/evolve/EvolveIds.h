/*
 * Gives names to the message numbers used around evolving. They are keys into the message texts,
 * so a number may change only together with its text.
 */
#pragma once

#include "Game/core/Types.h"

namespace evolve::text {

inline constexpr TextId Rules = 10215;
inline constexpr TextId TopRank = 10216;
inline constexpr TextId RoleLevelTooLow = 10218;
inline constexpr TextId ChooserTitle = 10219;
inline constexpr TextId NoSuchPartner = 10370;
inline constexpr TextId CannotEvolve = 10371;
inline constexpr TextId TooFewCoins = 10372;
inline constexpr TextId TooFewMaterials = 10373;
inline constexpr TextId LevelTooLow = 10374;
inline constexpr TextId MaterialInTeam = 10375;
inline constexpr TextId NoSuchMaterial = 10376;
inline constexpr TextId GoOn = 10386;
inline constexpr TextId TooFewItems = 10392;
// warningFor answers with this or one of the next two, and with 0 for no question, so none of them
// may be 0.
inline constexpr TextId TrainedRareMaterial = 10733;
inline constexpr TextId TrainedMaterial = 10734;
inline constexpr TextId RareMaterial = 10735;
inline constexpr TextId NothingToAdd = 11135;

} // namespace evolve::text
