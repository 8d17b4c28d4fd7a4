#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"

namespace engine {

/// How a text looks. Lengths are in points.
struct TextStyle {
    float fontSize = 24;
    bool bold = false;
    Color color;
    Color outlineColor = color::Black;
    float outlineWidth = 0;
    Color shadowColor = color::Clear;
    Vec2 shadowOffset;

    /// How far the ink may reach beyond a line's box.
    float overhang() const { return fontSize / 10 + outlineWidth + shadowOffset.length(); }
};

} // namespace engine
