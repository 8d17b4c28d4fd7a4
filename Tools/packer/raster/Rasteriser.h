#pragma once

#include "Tools/packer/raster/Image.h"

#include <optional>
#include <string>

// Fonts and SVG as images, through SDL. These may be called from any thread.

namespace packer {

/// An emoji at the font's own size, without margins. Empty unless the text is one picture of the glyph font.
std::optional<Image> rasteriseGlyph(const std::string& emoji);

/// One line of white text: as wide as its ink, and equally high for every text of that size, so that captions share
/// their baseline. Empty if the font lacks one of the characters.
std::optional<Image> rasteriseText(const std::string& line, int fontSize, bool bold);

/// As large as fits the box. Empty if the document cannot be read.
std::optional<Image> rasteriseSvg(const std::string& document, Extent box);

} // namespace packer
