#pragma once

#include "Tests/Support/pilot/Pilot.h"

/// How a player who is lost finds the way back to the home screen.
namespace faults {

/// The main scene shows the home feature, and nothing covers its menu.
bool isHome(Pilot& player);

/// Taps what leads out of wherever the player is (a close or back button, a dialog's answer, the skip of a battle,
/// the login button, the home entrance) until the home screen is reached, and waits where no tap helps, as while a
/// battle plays. Gives the taps that took, or -1 when `limit` taps were not enough.
int goHome(Pilot& player, int limit);

} // namespace faults
