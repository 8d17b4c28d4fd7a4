#pragma once

#include "Sandbox/world/Fight.h"

namespace sandbox {

/// Makes this the lineup that players see when they look at `side.roleId`. A role that nobody has published shows
/// one made up from its id.
void publishLineup(World& world, FightSide side);

} // namespace sandbox
