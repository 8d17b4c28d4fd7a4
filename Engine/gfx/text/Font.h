#pragma once

#include "Engine/gfx/text/Mask.h"

#include <string_view>

/// The game's one typeface. Its measures are the same at every pixel density, so a layout never depends on the
/// window. Main thread only.
namespace engine::font {

inline constexpr std::string_view kFile = "fonts/text.ttc";

/// Finds the font on the search paths. Without one, texts have a rough size and draw nothing.
bool open();

/// How far a character moves the pen.
float advance(char32_t character, float fontSize, bool bold);
float lineHeight(float fontSize);

/// Draws one line in the middle of a mask of the given size. `fontSize` is in pixels here.
Mask rasterise(std::u32string_view line, float fontSize, bool bold, int width, int height);

} // namespace engine::font
