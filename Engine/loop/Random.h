#pragma once

#include <cstdint>

/// The client's one source of random numbers. Main thread only.
namespace engine::random {

/// Makes the sequence repeatable; unseeded it differs from run to run.
void seed(std::uint32_t value);

std::uint32_t next();
/// Both ends included.
int between(int low, int high);
float real(float low = 0, float high = 1);

} // namespace engine::random
