#pragma once

#include "Game/core/role/QOR_RoleData.h"

/// The player's level, which gates most features.
inline auto roleLevel()
{
    return instance<QOR_RoleData>().getLevel();
}
