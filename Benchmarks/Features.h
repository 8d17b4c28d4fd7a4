#pragma once

#include "Game/core/function/FunctionType.h"

#include <vector>

class Pilot;

namespace bench {

/// Of the features' main windows, after the first round, by the game in a window of its own.
constexpr int kMoreVisits = 200;

/// Every feature that has a controller and is open, home last. Entering one that has no window costs nothing.
std::vector<FunctionType> features();

/// Up to the first picture with the server's replies in it.
void enter(Pilot& player, FunctionType feature);

/// Of the whole process, in megabytes.
double peakResidentMegabytes();

} // namespace bench
