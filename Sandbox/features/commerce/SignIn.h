#pragma once

#include "Sandbox/net/Writer.h"

namespace sandbox {

/// The daily sign-in of a player. A state of each player.
struct SignIn {
    /// Counted from 1.
    u8 day = 1;
    bool signedToday = false;
};

} // namespace sandbox
