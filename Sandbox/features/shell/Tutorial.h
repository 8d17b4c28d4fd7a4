#pragma once

#include "Sandbox/net/Writer.h"

namespace sandbox {

/// How far a player has come in the tutorial. A state of each player.
struct Tutorial {
    /// From this part on, the player chooses the fights.
    static constexpr u16 kFreePlayPart = 25;
    /// Beyond the end of any script.
    static constexpr u16 kFinished = 0xFFFF;

    u16 finishedPart = 0;

    /// Whether the script is leading from one campaign stage to the next.
    bool leadsTheFights() const { return finishedPart > 0 && finishedPart < kFreePlayPart; }
};

} // namespace sandbox
