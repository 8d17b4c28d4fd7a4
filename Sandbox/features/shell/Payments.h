#pragma once

#include "Sandbox/world/Player.h"

namespace sandbox {

/// Credits a package of shop/paylist.xml, as when a channel tells the game server of a payment.
/// False when there is no such package.
bool creditPackage(Player& player, u32 packageId);

} // namespace sandbox
