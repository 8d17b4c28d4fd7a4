#pragma once

#include "Sandbox/world/Player.h"

#include <map>

namespace sandbox {

/// How often each restore item has been used today, by template id.
struct RestoreUses {
    std::map<u16, u8> used;
};

/// Tells the client how many uses each restore item has left.
void sendRestoreUses(Player& player);

} // namespace sandbox
