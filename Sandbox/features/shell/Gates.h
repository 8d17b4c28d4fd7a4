#pragma once

#include "Sandbox/world/Role.h"

namespace sandbox {

/// Opens at a role level, or earlier at a VIP level other than 0.
struct Gate {
    u8 vipLevel = 0;
    u16 level = 0;

    bool admits(const Role& role) const { return role.level >= level || (vipLevel != 0 && role.vipLevel >= vipLevel); }
    void write(Writer& out) const { out.put(vipLevel, level); }
};

/// The levels that the server, not the function table, sets. A state of each player.
struct Gates {
    Gate battleSpeed{.vipLevel = 1, .level = 3};
    Gate chat{.vipLevel = 1, .level = 5};
    Gate sweep{.vipLevel = 2, .level = 10};
    u16 hardCampaignLevel = 15;
    u16 goldCampaignLevel = 30;
    u16 dailyBattleLevel = 20;
    bool feedbackOpen = true;
};

} // namespace sandbox
