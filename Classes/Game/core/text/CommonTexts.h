#pragma once

#include "Game/core/Types.h"

/// The texts that several features show.
namespace common::text {

// Dialogs and buttons.
inline constexpr TextId Ok = 10110;
inline constexpr TextId Select = 10220;
inline constexpr TextId Notice = 10729;
inline constexpr TextId Cancel = 10736;
/// Agrees to spending a card or a piece of equipment.
inline constexpr TextId ConfirmSpending = 10860;
inline constexpr TextId Confirm = 11047;

// Refusals.
inline constexpr TextId TooLittleGold = 10044;
inline constexpr TextId TooFewCoins = 10083;
inline constexpr TextId OpensAtLevel = 10574;
inline constexpr TextId NoChallengesLeft = 10762;

} // namespace common::text
