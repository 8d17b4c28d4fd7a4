#pragma once

#include "Sandbox/world/Player.h"

namespace sandbox {

/// The fortune cat's draws for a price in gold.
struct FortuneCat {
    explicit FortuneCat(Player& player);

    u32 begin;
    u32 end;
    u8 drawsLeft = 3;
    u32 lastWon = 0;
};

} // namespace sandbox
