#pragma once

#include "Engine/gfx/Label.h"
#include "Engine/gfx/Sprite.h"

class QOR_FunctionFamily;

/// Fills the emblem, name, own contribution, members and active points that head the guild's home and its board.
/// Shows nothing while the player's own member record has not come.
void showFamilySummary(QOR_FunctionFamily& family, engine::Sprite& emblem, engine::Label& name,
                       engine::Label& contribution, engine::Label& members, engine::Label& activePoints);
