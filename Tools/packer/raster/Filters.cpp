/*
 * Combines, scales, turns and recolours images whose colours are premultiplied by alpha. The
 * functions that change size build a new image and read the old one through its rows or through
 * sample, which is transparent outside; mirror, desaturate and multiply work in place. Scaling
 * runs one pass twice, with each pass swapping rows and columns, and fitted relies on it.
 */
#include "Tools/packer/raster/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

// One step of an 8-bit alpha channel; anything fainter counts as margin when trimming.
constexpr float kInvisible = 1.F / 255;

// The weight is 1 at distance 0, and 0 at 1 and from 2 on. Between 1 and 2 it is slightly
// negative, -0.0625 at 1.5, which sharpens but can push sums out of range.
float catmullRom(float distance)
{
    const float x = std::abs(distance);
    if (x < 1)
        return (1.5F * x - 2.5F) * x * x + 1;
    return x < 2 ? ((2.5F - 0.5F * x) * x - 4) * x + 2 : 0;
}

/// Removes the overshoot of a sharp filter.
Pixel clamped(Pixel pixel)
{
    // All channels shrink together to keep the hue. Afterwards no colour may exceed alpha, as
    // premultiplied pixels require.
    if (pixel.a > 1)
        pixel = pixel * (1 / pixel.a);
    const float alpha = std::max(pixel.a, 0.F);
    return {std::clamp(pixel.r, 0.F, alpha), std::clamp(pixel.g, 0.F, alpha), std::clamp(pixel.b, 0.F, alpha), alpha};
}

/// Scales the rows to the new width and makes them columns, so that two passes scale both ways.
Image scaleRowsIntoColumns(const Image& image, int newWidth)
{
    const float ratio = float(image.width()) / float(newWidth);
    // When shrinking, the filter widens with the ratio so that no source pixel is skipped: from
    // 100 to 25 pixels the ratio is 4 and the filter reaches 8 pixels to either side. When
    // enlarging it keeps its normal reach of 2.
    const float spread = std::max(ratio, 1.F);
    Image result({image.height(), newWidth});
    std::vector<float> weights;
    for (int x = 0; x < newWidth; ++x) {
        // Maps pixel centres, not corners: at a ratio of 4, pixel 0 covers source pixels 0 to 3
        // and its centre is 1.5.
        const float center = (float(x) + 0.5F) * ratio - 0.5F;
        const int first = std::max(0, int(std::ceil(center - 2 * spread)));
        const int last = std::min(image.width() - 1, int(center + 2 * spread));
        weights.clear();
        float total = 0;
        for (int source = first; source <= last; ++source)
            total += weights.emplace_back(catmullRom((float(source) - center) / spread));

        Pixel* const column = result.row(x);
        for (int y = 0; y < image.height(); ++y) {
            const Pixel* source = image.row(y) + first;
            Pixel sum;
            for (const float weight : weights)
                sum = sum + *source++ * weight;
            // Dividing by the total keeps the brightness right, also near the borders, where part
            // of the filter is cut off.
            column[y] = clamped(sum * (1 / total));
        }
    }
    return result;
}

Pixel sampleBetween(const Image& image, float x, float y)
{
    // Rounds down rather than towards zero: -0.3 gives pixel -1 and a share of 0.7 for pixel 0, so
    // borders fade into transparency.
    const int left = int(std::floor(x));
    const int top = int(std::floor(y));
    const auto along = [&](int row) {
        return image.sample(left, row).towards(image.sample(left + 1, row), x - float(left));
    };
    return along(top).towards(along(top + 1), y - float(top));
}

Pixel blended(Pixel above, Pixel below, Blend blend)
{
    switch (blend) {
    // The resulting alpha is exactly that of the pixel below, because above.a * below.a + below.a
    // * (1 - above.a) = below.a.
    case Blend::Clip: return above * below.a + below * (1 - above.a);
    case Blend::Erase: return below * (1 - above.a);
    default: return above.over(below);
    }
}

} // namespace

void draw(Image& canvas, const Image& layer, float centerX, float centerY, Blend blend)
{
    // A layer 10 wide centred at 5 starts at floor(5 - 4.5) = 0 and so fills a canvas of 10. The
    // loops below skip whatever falls outside the canvas.
    const int left = int(std::floor(centerX - float(layer.width() - 1) / 2));
    const int top = int(std::floor(centerY - float(layer.height() - 1) / 2));
    const int right = std::min(canvas.width(), left + layer.width());
    const int bottom = std::min(canvas.height(), top + layer.height());
    for (int y = std::max(0, top); y < bottom; ++y) {
        const Pixel* const above = layer.row(y - top);
        Pixel* const below = canvas.row(y);
        for (int x = std::max(0, left); x < right; ++x)
            below[x] = blended(above[x - left], below[x], blend);
    }
}

Image resized(const Image& image, Extent extent)
{
    if (image.extent() == extent)
        return image;
    // The inner pass sets the width and transposes; the outer one sets the height and transposes
    // back.
    return scaleRowsIntoColumns(scaleRowsIntoColumns(image, extent.width), extent.height);
}

Image fitted(const Image& image, Extent box)
{
    const float scale = std::min(float(box.width) / float(image.width()), float(box.height) / float(image.height()));
    // At least one pixel, since a very thin picture could otherwise round to a side of 0.
    const auto scaled = [scale](int side) { return std::max(1, int(std::lround(float(side) * scale))); };
    return resized(image, {scaled(image.width()), scaled(image.height())});
}

Image trimmed(const Image& image, bool keepHeight)
{
    // The bounds start inside out, so right stays below left if nothing is visible, and the image
    // is returned whole. With keepHeight, top and bottom start at the full height and cannot
    // shrink.
    int left = image.width();
    int right = -1;
    int top = keepHeight ? 0 : image.height();
    int bottom = keepHeight ? image.height() - 1 : -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.row(y)[x].a < kInvisible)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return image;
    Image result({right - left + 1, bottom - top + 1});
    result.forEach([&](Pixel& pixel, int x, int y) { pixel = image.row(top + y)[left + x]; });
    return result;
}

Image rotated(const Image& image, float degrees)
{
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    // With a margin for the soft border. A quarter turn then still lands on whole pixels.
    const auto span = [&](int along, int across) {
        // A 10 by 4 image turned by 90 degrees gives 6 by 12: the swapped sides plus 2.
        return int(std::lround(std::abs(float(along) * cosine) + std::abs(float(across) * sine))) + 2;
    };
    Image result({span(image.width(), image.height()), span(image.height(), image.width())});
    result.forEach([&](Pixel& pixel, int x, int y) {
        // Works backwards: each result pixel is turned back around the centre to find its source,
        // which leaves no holes.
        const float dx = float(x) - float(result.width() - 1) / 2;
        const float dy = float(y) - float(result.height() - 1) / 2;
        pixel = sampleBetween(image, dx * cosine + dy * sine + float(image.width() - 1) / 2,
                              dy * cosine - dx * sine + float(image.height() - 1) / 2);
    });
    return result;
}

Image outlined(const Image& image, Stroke outline)
{
    // Without this limit, almost transparent pixels would grow an outline nearly as strong as
    // solid ones do.
    constexpr float kFaintest = 0.1F;
    const int reach = int(std::ceil(outline.width));
    Image result({image.width() + 2 * reach, image.height() + 2 * reach});
    result.forEach([&](Pixel& pixel, int x, int y) {
        x -= reach;
        y -= reach;
        // A neighbour's alpha tells how far into it the shape reaches, which keeps the outline smooth.
        float covered = 0;
        for (int dy = -reach; dy <= reach && covered < 1; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // With a width of 2, a solid neighbour at distance 2 gives 1 + 2 - 2 = 1, full
                // cover; one at distance 2.24 gives about 0.76.
                if (const float alpha = image.sample(x + dx, y + dy).a; alpha > kFaintest)
                    covered = std::max(covered, alpha + outline.width - std::sqrt(float(dx * dx + dy * dy)));
            }
        }
        pixel = image.sample(x, y).over(outline.color * std::min(covered, 1.F));
    });
    return result;
}

void mirror(Image& image)
{
    for (int y = 0; y < image.height(); ++y)
        std::reverse(image.row(y), image.row(y) + image.width());
}

void desaturate(Image& image)
{
    image.forEach([](Pixel& pixel, int, int) {
        // The weights add up to 1, so the grey cannot exceed alpha if the colours did not.
        pixel.r = pixel.g = pixel.b = 0.299F * pixel.r + 0.587F * pixel.g + 0.114F * pixel.b;
    });
}

void multiply(Image& image, const Gradient& tint)
{
    const Image colors = paintFill(image.extent(), tint);
    // Alpha is multiplied as well, so a translucent tint also fades the image.
    image.forEach([&](Pixel& pixel, int x, int y) { pixel = pixel * colors.row(y)[x]; });
}

} // namespace packer
