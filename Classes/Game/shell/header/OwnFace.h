#pragma once

#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"

/// Puts the portrait of the player's own role on the sprite.
inline void showOwnFace(Sprite* sprite)
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    NSGameHelper::setRoleIcon(sprite, role.getIsMale(), role.getHead(), role.getTitle());
}
