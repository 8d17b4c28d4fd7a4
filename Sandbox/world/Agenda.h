#pragma once

#include "Sandbox/world/World.h"

#include <functional>

namespace sandbox {

/// Does something unasked, once the server's clock has moved on by that many seconds.
void later(World& world, u32 seconds, std::function<void()> task);

/// For whoever keeps the clock.
void runDueTasks(World& world);

} // namespace sandbox
