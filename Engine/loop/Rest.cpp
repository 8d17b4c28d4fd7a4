#include "Engine/loop/Rest.h"

#include <utility>

namespace engine::rest {
namespace {

constexpr float kRestAfterSeconds = 6;

float g_idleSeconds = 0;
bool g_hurries = false;

} // namespace

void setIdleSeconds(float seconds)
{
    g_idleSeconds = seconds;
}

bool isAway()
{
    return g_idleSeconds >= kRestAfterSeconds;
}

bool isDue(float ageSeconds)
{
    return isAway() && ageSeconds >= kRestAfterSeconds;
}

void hurry()
{
    g_hurries = true;
}

bool takeHurry()
{
    return std::exchange(g_hurries, false);
}

} // namespace engine::rest
