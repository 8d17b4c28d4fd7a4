#pragma once

#include "Game/core/Types.h"
#include "Game/core/Ui.h"

namespace item {

/// Fills `holder` with a left-aligned row of stars, and gives `name` the colour of that grade.
void showGrade(Node& holder, Label& name, u8 stars);

/// "Lv.12", as it stands across an icon; empty for level 0.
std::string levelTitle(u16 level);

} // namespace item
