/*
 * Draws all numbers from one Mersenne Twister, made on first use from the random device and
 * restarted by seed.
 */
#include "Engine/loop/Random.h"

#include <algorithm>
#include <random>

namespace engine::random {
namespace {

std::mt19937& generator()
{
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint32_t value)
{
    generator().seed(value);
}

std::uint32_t next()
{
    return generator()();
}

int between(int low, int high)
{
    // The distribution needs ordered ends, so a high below low is raised to it: between(5, 3)
    // gives 5.
    return std::uniform_int_distribution(low, std::max(low, high))(generator());
}

float real(float low, float high)
{
    // A float's significand holds 24 bits.
    return low + (high - low) * std::generate_canonical<float, 24>(generator());
}

} // namespace engine::random
