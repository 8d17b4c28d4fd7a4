#pragma once

#include "Sandbox/world/Player.h"

#include <initializer_list>

namespace sandbox {

/// Finishes a daily task under way: its points are added, which may open chests.
void finishDailyTask(Player& player, u32 id);

/// Finishes the achievements under way with these ids and tells the client in one push.
void finishAchievements(Player& player, std::initializer_list<u32> ids);

} // namespace sandbox
