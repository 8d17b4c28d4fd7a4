#pragma once

#include "Engine/layout/format/Element.h"

#include <span>

namespace engine::layout {

constexpr bool arrangesChildren(Kind kind)
{
    return kind == Kind::Row || kind == Kind::Column || kind == Kind::Grid;
}

/// Where the bottom-left corners of the children of a row, column or grid go, and the size of the whole.
struct Arrangement {
    Size size;
    std::vector<Vec2> corners;
};

/// A side of `given` that is 0 takes what the children need.
Arrangement arrange(const Element& element, Size given, std::span<const Size> children);

} // namespace engine::layout
