#pragma once

#include "Sandbox/net/Writer.h"

namespace sandbox {

/// How far a player has come in the tutorial. A state of each player.
struct Tutorial {
    u16 finishedPart = 0;
};

} // namespace sandbox
