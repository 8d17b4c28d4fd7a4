#pragma once

#include "Sandbox/world/Player.h"

#include <array>
#include <optional>

namespace sandbox {

/// The golden eggs: hammers smash them for 5, 10 or 30 gold.
struct Eggs {
    explicit Eggs(Player& player);

    u32 begin = 0;
    u32 end = 0;
    u32 goldWon = 0;
    u16 hammers = 3;
    u16 buyTimes = 2;
    /// 0 while whole, else the prize that it held.
    std::array<u8, 3> eggs{};
    /// What the next egg holds, in place of chance.
    std::optional<u8> nextPrize;
};

} // namespace sandbox
