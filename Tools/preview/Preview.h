#pragma once

#include "Engine/base/Geometry.h"

#include <string>

namespace preview {

struct Options {
    engine::Size screen{640, 960};
    /// How long the layout has been on stage when the picture is taken.
    float seconds = 0.5f;
};

/// Saves a picture of a packed layout: the screen when the layout spans it, else the area that its nodes cover.
/// Failures are error lines.
bool render(const std::string& layout, const std::string& picturePath, const Options& options);

} // namespace preview
