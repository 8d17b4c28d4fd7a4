#pragma once

#include "Game/core/Types.h"

namespace engine {
class Label;
}

/// What every stage costs and yields, whatever its table row says.
namespace campaign {

bool hasFightEnergy();
/// The experience, and likewise the coins, for a win at the role's level.
u32 stageYield();
/// Shows that yield on a stage's experience and coin labels.
void showWinYield(engine::Label& experience, engine::Label& coins);

} // namespace campaign
