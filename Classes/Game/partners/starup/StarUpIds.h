/*
 * Result codes for previewing and carrying out a star upgrade, with the ids of the texts that go
 * with them. Zero is success in both enums, and the refusals have texts of the same name, except
 * TooFewCoins.
 */
#pragma once

#include "Game/core/Types.h"

namespace starup {

enum class PreviewResult : u8 { Previewed = 0, NoSuchPartner = 1, CannotUpgrade = 2, NoPreview = 3 };
// Codes 1 and 2 mean the same as in PreviewResult, but 3 does not: it is NoPreview there and
// LevelRefused here. A raw value must therefore be read with the enum of its own reply.
enum class UpgradeResult : u8 {
    Upgraded = 0,
    NoSuchPartner = 1,
    CannotUpgrade = 2,
    LevelRefused = 3,
    WrongCardCount = 4,
    NoSuchCard = 5,
    TooFewCoins = 6,
    TooFewStones = 7,
    CardInTeam = 8,
    WrongCard = 9,
    CardLevelled = 10,
    CardEvolved = 11,
    OwnMaterial = 12
};

} // namespace starup

namespace starup::text {

inline constexpr TextId Failed = 10282;
inline constexpr TextId LastForm = 10475;
inline constexpr TextId NoSuchPartner = 10477;
inline constexpr TextId CannotUpgrade = 10478;
inline constexpr TextId NoPreview = 10479;
inline constexpr TextId LevelRefused = 10483;
inline constexpr TextId WrongCardCount = 10484;
inline constexpr TextId NoSuchCard = 10485;
inline constexpr TextId TooFewStones = 10486;
inline constexpr TextId CardInTeam = 10487;
inline constexpr TextId WrongCard = 10488;
inline constexpr TextId CardLevelled = 10489;
inline constexpr TextId CardEvolved = 10490;
inline constexpr TextId OwnMaterial = 10491;
inline constexpr TextId ChooserTitle = 10492;
inline constexpr TextId LevelTooLow = 10494;
inline constexpr TextId WarningTitle = 10495;
inline constexpr TextId BetterCardWarning = 10496;
inline constexpr TextId TooFewCards = 10497;

} // namespace starup::text
