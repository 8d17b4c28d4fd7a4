#pragma once

#include "Sandbox/world/Fight.h"

namespace sandbox {

/// The rules of a fight, blow by blow. `advantage` multiplies the attacker's damage and divides the defender's.
Fight playMelee(Random& random, FightSide attacker, FightSide defender, FightRules rules, double advantage);

} // namespace sandbox
