#pragma once

#include "Game/core/Types.h"

#include <functional>

/// What the rows of the friends window call when they are tapped. The window fills it and owns it.
struct QOR_FriendProcess {
    using ByRole = std::function<void(u32 roleId)>;

    ByRole chat;
    ByRole remove;
    ByRole roleDetail;
    ByRole drawEnergy;
    ByRole giveEnergy;
    std::function<void(u32 roleId, const std::string& roleName)> challenge;
    ByRole agree;
    ByRole refuse;
    ByRole add;
    ByRole spare;
};
