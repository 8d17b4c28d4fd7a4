#pragma once

#include "Engine/gfx/Sprite.h"

/// The dimming of the screen around a highlighted fighter.
namespace QOR_RenderLayer {

/// Makes `target` a dark picture of the screen's size, with a hole in the shape of `frame` centred at `position`.
void setFileAndPos(engine::Sprite& target, const engine::Picture& frame, engine::Vec2 position, float scale);

} // namespace QOR_RenderLayer
