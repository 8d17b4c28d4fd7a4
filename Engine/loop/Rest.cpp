/*
 * Derives the slow pace and the away state from the idle time, and holds requests for an early
 * frame until they are taken, which also clears them. Whether a slow step is due depends on the
 * idle time set before, so setIdleSeconds belongs once in each frame.
 */
#include "Engine/loop/Rest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::rest {
namespace {

constexpr float kAwayAfterSeconds = 2;
constexpr float kSlowAfterSeconds = 1;
constexpr float kSlowStepsPerSecond = 15;

float g_idleSeconds = 0;
bool g_slowStepDue = true;
bool g_hurries = false;
float g_hurryWithin = std::numeric_limits<float>::infinity();

} // namespace

void setIdleSeconds(float seconds)
{
    const auto stepAt = [](float idle) { return std::floor(idle * kSlowStepsPerSecond); };
    // Due when the idle time enters another fifteenth of a second: 1.05 to 1.08 goes from step 15
    // to 16, while 1.08 to 1.10 stays in 16.
    g_slowStepDue = seconds < kSlowAfterSeconds || stepAt(seconds) != stepAt(g_idleSeconds);
    g_idleSeconds = seconds;
}

bool isAway()
{
    return g_idleSeconds >= kAwayAfterSeconds;
}

bool isSlowPace()
{
    return g_idleSeconds >= kSlowAfterSeconds;
}

bool isSlowStepDue()
{
    return g_slowStepDue;
}

float secondsToNextSlowStep()
{
    if (!isSlowPace())
        return 0;
    // At 1.1 s idle the step is 16, and the next begins at 17/15 s, about 0.033 s away.
    return (std::floor(g_idleSeconds * kSlowStepsPerSecond) + 1) / kSlowStepsPerSecond - g_idleSeconds;
}

void hurry()
{
    g_hurries = true;
}

bool takeHurry()
{
    return std::exchange(g_hurries, false);
}

void hurryWithin(float seconds)
{
    // The nearest request wins, and a negative one counts as 0.
    g_hurryWithin = std::min(g_hurryWithin, std::max(0.0f, seconds));
}

float takeHurryWithin()
{
    return std::exchange(g_hurryWithin, std::numeric_limits<float>::infinity());
}

} // namespace engine::rest
