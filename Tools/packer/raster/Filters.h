#pragma once

#include "Tools/packer/raster/Shapes.h"

namespace packer {

enum class Blend {
    Over,
    Clip, ///< Paints only where there is paint already.
    Erase ///< Cuts its own shape out.
};

/// Draws `layer` with its centre at the given distance from the canvas's top left corner.
void draw(Image& canvas, const Image& layer, float centerX, float centerY, Blend blend = Blend::Over);

Image resized(const Image& image, Extent extent);
/// As large as fits the box with its proportions kept.
Image fitted(const Image& image, Extent box);
/// Without its transparent margins; `keepHeight` spares those above and below.
Image trimmed(const Image& image, bool keepHeight = false);
/// Turned clockwise, on an image large enough to hold it.
Image rotated(const Image& image, float degrees);
/// Grown on every side by the outline's width.
Image outlined(const Image& image, Stroke outline);

void mirror(Image& image);
void desaturate(Image& image);
void multiply(Image& image, const Gradient& tint);

} // namespace packer
