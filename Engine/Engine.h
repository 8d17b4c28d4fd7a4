#pragma once

// What nearly every window uses. Services and the rarer nodes are included where they are needed.

#include "Engine/base/Log.h"
#include "Engine/gfx/Label.h"
#include "Engine/gfx/NineSlice.h"
#include "Engine/gfx/Sprite.h"
#include "Engine/layout/Layout.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/MenuItem.h"
#include "Engine/ui/TableView.h"
