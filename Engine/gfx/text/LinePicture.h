#pragma once

#include "Engine/gfx/Picture.h"
#include "Engine/gfx/text/TextStyle.h"

namespace engine::text {

/// One line with its outline and shadow, at `density` pixels per point. The middle of the picture is the middle of
/// the line's box. Recent lines are cached. Null when the text would be too small to see.
RefPtr<Picture> linePicture(std::u32string_view line, const TextStyle& style, float density);

} // namespace engine::text
