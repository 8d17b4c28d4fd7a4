#pragma once

#include "Game/core/Types.h"

/// What every stage costs and yields, whatever its table row says.
namespace campaign {

bool hasFightEnergy();
/// The experience, and likewise the coins, for a win at the role's level.
u32 stageYield();

} // namespace campaign
