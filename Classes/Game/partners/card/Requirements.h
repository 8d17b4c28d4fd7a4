#pragma once

#include "Game/core/Ui.h"

/// The labels with which the training windows say what a step needs: green when it is met, red when not.
namespace partner {

/// "3/10"
void showRequirement(Label& label, i64 owned, i64 needed);
/// A price in coins, against the role's.
void showCoinCost(Label& label, i64 cost);

} // namespace partner
