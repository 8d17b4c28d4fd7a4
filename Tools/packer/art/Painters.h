#pragma once

#include "Tools/packer/art/Layer.h"

namespace packer {

struct Caption {
    std::string text;
    Gradient color;
    float fontSize = 0; ///< 0 for as large as the box's height allows. Always shrunk to fit the box's width.
    bool bold = true;
};

/// Glyphs strewn evenly over a box, the same way for the same seed.
struct Scatter {
    std::vector<std::string> glyphs;
    int count = 0;
    unsigned seed = 0;
    float smallest = 0;
    float largest = 0;
};

Painter glyphPainter(std::string emoji);
Painter captionPainter(Caption caption);
Painter svgPainter(std::string document);
Painter scatterPainter(Scatter scatter);

} // namespace packer
