#pragma once

#include "Engine/Engine.h"
#include "Game/core/Types.h"

// The engine's everyday names, for the windows.
using engine::Button;
using engine::Color;
using engine::Label;
using engine::Menu;
using engine::MenuItem;
using engine::NineSlice;
using engine::Node;
using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Sprite;
using engine::TableView;
using engine::Timing;
using engine::Vec2;

namespace act = engine::act;
