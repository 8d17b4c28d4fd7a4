/*
 * Enters a feature, lets the player settle and draws once, so a caller can time all three
 * together.
 */
#include "Benchmarks/Features.h"
#include "Engine/app/Runtime.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Tests/Support/pilot/Pilot.h"

namespace bench {

void enter(Pilot& player, FunctionType feature)
{
    enterFunction(feature);
    player.settle();
    player.runtime().draw();
}

} // namespace bench
