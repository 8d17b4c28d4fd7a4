#pragma once

#include "Game/core/Types.h"

namespace engine {
class Label;
}
class QOR_DungeonTemplate;

/// What every stage costs, and what a win of one yields.
namespace campaign {

bool hasFightEnergy();
/// The role's experience and the coins that each win of the stage brings, as its table row gives them.
void showWinYield(const QOR_DungeonTemplate& stage, engine::Label& experience, engine::Label& coins);

} // namespace campaign
