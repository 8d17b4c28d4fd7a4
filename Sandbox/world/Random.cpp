/*
 * Steps a 64-bit state, mixes it into a number, and maps that onto a range by remainder.
 */
#include "Sandbox/world/Random.h"

namespace sandbox {

// SplitMix64.
u64 Random::next()
{
    u64 value = m_state += 0x9e3779b97f4a7c15;
    value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27) * 0x94d049bb133111eb;
    return value ^ value >> 31;
}

int Random::between(int low, int high)
{
    // Draws nothing, so the sequence does not advance.
    if (high <= low)
        return low;
    // Widened first, because the full range of int has more values than an int can count.
    const auto choices = static_cast<u64>(i64{high} - low + 1);
    return static_cast<int>(low + static_cast<i64>(next() % choices));
}

} // namespace sandbox
