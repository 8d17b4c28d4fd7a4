#include "Engine/loop/Rest.h"

namespace engine::rest {
namespace {

constexpr float kRestAfterSeconds = 6;

float g_idleSeconds = 0;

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

} // namespace engine::rest
