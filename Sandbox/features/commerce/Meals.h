#pragma once

#include "Sandbox/world/Player.h"

#include <array>

namespace sandbox {

/// The three meals of the day: noon, evening and night, each open from its start to its end.
struct Meals {
    enum class State : u8 { Open = 1, Taken = 2 };

    struct Meal {
        u32 start = 0;
        u32 end = 0;
        u8 energy = 60;
        State state = State::Open;
    };

    /// Today's, in the players' zone.
    explicit Meals(Player& player);

    std::array<Meal, 3> meals;
};

} // namespace sandbox
