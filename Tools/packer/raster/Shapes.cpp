/*
 * Paints fills, panels, ellipses and radial gradients. Panels and ellipses start as a full fill,
 * from which a signed distance to the border, negative inside, cuts the shape and its edge line
 * with soft steps one pixel wide. Glows and vignettes depend on the relative distance from the
 * centre instead.
 */
#include "Tools/packer/raster/Shapes.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

float length(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

float smoothStep(float from, float to, float value)
{
    // Also works with from above to: smoothStep(1, 0, value) falls from 1 to 0 as the value rises.
    const float share = std::clamp((value - from) / (to - from), 0.F, 1.F);
    return share * share * (3 - 2 * share);
}

/// `distanceAt(x, y)` tells how far outside the shape a point is, given its offset from the centre.
template <typename Distance>
Image paintShape(Extent extent, const Gradient& fill, Stroke edge, Distance distanceAt)
{
    Image image = paintFill(extent, fill);
    image.forEach([&](Pixel& pixel, int x, int y) {
        // Offsets are taken at pixel centres and without sign, so the shapes need to describe one
        // quadrant: in a width of 10, columns 0 and 9 both give 4.5.
        const float distance =
            distanceAt(std::abs(float(2 * x + 1 - extent.width)) / 2, std::abs(float(2 * y + 1 - extent.height)) / 2);
        // A pixel whose centre lies on the border is half covered.
        const float covered = std::clamp(0.5F - distance, 0.F, 1.F);
        const float withinEdge = std::clamp(0.5F - distance - edge.width, 0.F, 1.F);
        // The inner share shows the fill and the rest of the cover shows the edge over it. With an
        // edge 2 wide, a point 1 inside is all edge.
        pixel = pixel * withinEdge + edge.color.over(pixel) * (covered - withinEdge);
    });
    return image;
}

/// `colorAt` gets 0 at the centre and 1 on the ellipse that touches the sides.
template <typename Color>
Image paintRadial(Extent extent, Color colorAt)
{
    Image image(extent);
    image.forEach([&](Pixel& pixel, int x, int y) {
        pixel =
            colorAt(length(float(2 * x + 1) / float(extent.width) - 1, float(2 * y + 1) / float(extent.height) - 1));
    });
    return image;
}

} // namespace

Image paintFill(Extent extent, const Gradient& fill)
{
    const int steps = fill.across ? extent.width : extent.height;
    // One colour for each row or column, so the gradient is not worked out again for each pixel.
    std::vector<Pixel> ramp;
    ramp.reserve(std::size_t(std::max(steps, 0)));
    for (int step = 0; step < steps; ++step)
        ramp.push_back(fill.at((float(step) + 0.5F) / float(steps)));
    Image image(extent);
    image.forEach([&](Pixel& pixel, int x, int y) { pixel = ramp[fill.across ? x : y]; });
    return image;
}

Image paintPanel(Extent extent, const Gradient& fill, float radius, Stroke edge)
{
    const float halfWidth = float(extent.width) / 2;
    const float halfHeight = float(extent.height) / 2;
    // A larger radius would make the corners overlap; at this limit the short sides become half
    // circles.
    radius = std::min({radius, halfWidth, halfHeight});
    return paintShape(extent, fill, edge, [=](float x, float y) {
        // Moves the origin to the centre of the corner's circle. Beyond it both ways the round
        // corner counts, elsewhere the nearest straight side. For 100 by 40 with radius 10, the
        // point (50, 0) becomes (10, -10) and gives 10 - 10 = 0, on the border.
        x -= halfWidth - radius;
        y -= halfHeight - radius;
        return (x > 0 && y > 0 ? length(x, y) : std::max(x, y)) - radius;
    });
}

Image paintEllipse(Extent extent, const Gradient& fill, Stroke edge)
{
    const float radiusX = float(extent.width) / 2;
    const float radiusY = float(extent.height) / 2;
    return paintShape(extent, fill, edge, [=](float x, float y) {
        const float level = length(x / radiusX, y / radiusY);
        const float slope = length(x / (radiusX * radiusX), y / (radiusY * radiusY));
        // An estimate of the distance from the level and its slope, exact for a circle. The centre
        // has no slope and takes the shorter radius as its depth.
        return slope > 0 ? level * (level - 1) / slope : -std::min(radiusX, radiusY);
    });
}

Image paintGlow(Extent extent, const Gradient& colors)
{
    return paintRadial(extent, [&](float radius) { return colors.at(radius) * smoothStep(1, 0, radius); });
}

Image paintVignette(Extent extent, Pixel color)
{
    // The corners lie about 1.41 from the centre, so they get nearly the full colour.
    return paintRadial(extent, [=](float radius) { return color * smoothStep(0.45F, 1.45F, radius); });
}

} // namespace packer
