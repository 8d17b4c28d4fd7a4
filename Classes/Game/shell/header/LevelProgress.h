#pragma once

#include "Game/core/Types.h"

/// How far a role has come within its level.
struct LevelProgress {
    i64 gained = 0;
    i64 needed = 0;

    /// That of the player's role.
    static LevelProgress current();

    /// At most 100.
    float percent() const;
};
