#pragma once

#include "Tools/packer/raster/Image.h"

namespace packer {

/// A line along the inside of a shape's border, or around the outside of a picture.
struct Stroke {
    Pixel color;
    float width = 0;
};

Image paintFill(Extent extent, const Gradient& fill);
Image paintPanel(Extent extent, const Gradient& fill, float radius, Stroke edge);
Image paintEllipse(Extent extent, const Gradient& fill, Stroke edge);
/// The colours run from the centre outwards, fading to nothing at the border.
Image paintGlow(Extent extent, const Gradient& colors);
/// Clear in the middle, the colour towards the corners.
Image paintVignette(Extent extent, Pixel color);

} // namespace packer
