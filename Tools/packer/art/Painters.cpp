/*
 * Makes painters for emoji, captions, SVG documents and scattered emoji. Each factory moves its
 * description into a closure, and rasterising waits until the closure gets a box, so one painter
 * can serve boxes of different sizes. What cannot be rasterised is reported, and a default image
 * takes its place, so callers have to ask the reporter whether the result counts.
 */
#include "Tools/packer/art/Painters.h"

#include "Tools/packer/core/Parse.h"
#include "Tools/packer/raster/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace packer {
namespace {

Image loadGlyph(const std::string& emoji, Reporter& reporter)
{
    std::optional<Image> glyph = rasteriseGlyph(emoji);
    if (!glyph)
        reporter.error("'{}' is not one emoji of the glyph font", emoji);
    return std::move(glyph).value_or(Image());
}

/// The caption's lines, centred below each other.
Image typeset(const Caption& caption, const std::vector<std::string_view>& lines, int fontSize, Reporter& reporter)
{
    std::vector<Image> images;
    Extent extent{1, 0};
    for (const std::string_view line : lines) {
        std::optional<Image> image = rasteriseText(std::string(line), fontSize, caption.bold);
        if (!image) {
            reporter.error("the text font cannot draw '{}'", line);
            return Image();
        }
        multiply(*image, caption.color);
        extent = {std::max(extent.width, image->width()), extent.height + image->height()};
        images.push_back(std::move(*image));
    }
    Image block(extent);
    float top = 0;
    for (const Image& image : images) {
        draw(block, image, float(extent.width) / 2, top + float(image.height()) / 2);
        top += float(image.height());
    }
    return block;
}

/// Where one scattered glyph goes; x and y are shares of the room that the box leaves it.
struct Spot {
    float x = 0;
    float y = 0;
};

/// Of a few random candidates each spot takes the one farthest from the others, which avoids clumps.
std::vector<Spot> spreadSpots(int count, Extent box, const std::function<float()>& random)
{
    constexpr int kCandidates = 6;
    std::vector<Spot> spots;
    while (int(spots.size()) < count) {
        Spot best;
        // Below any real gap, so the first candidate is accepted even if it falls exactly on an
        // earlier spot.
        float bestGap = -1;
        for (int attempt = 0; attempt < kCandidates; ++attempt) {
            // Braces evaluate from left to right, so x is drawn before y with any compiler and a
            // seed keeps its picture.
            const Spot candidate{random(), random()};
            float gap = std::numeric_limits<float>::max();
            // Shares are scaled to pixels before they are compared: in a box of 200 by 50, a
            // difference of 0.1 is 20 across but only 5 down.
            for (const Spot& spot : spots)
                gap = std::min(gap, std::hypot((spot.x - candidate.x) * float(box.width),
                                               (spot.y - candidate.y) * float(box.height)));
            if (gap > bestGap) {
                best = candidate;
                bestGap = gap;
            }
        }
        spots.push_back(best);
    }
    return spots;
}

} // namespace

Painter glyphPainter(std::string emoji)
{
    return
        [emoji = std::move(emoji)](Extent box, Reporter& reporter) { return fitted(loadGlyph(emoji, reporter), box); };
}

Painter captionPainter(Caption caption)
{
    return [caption = std::move(caption)](Extent box, Reporter& reporter) {
        constexpr float kLineHeight = 1.18F;
        constexpr int kOversampling = 2;
        // Splits at a backslash followed by the letter n, as typed in a recipe, not at a newline
        // character.
        const std::vector<std::string_view> lines = split(caption.text, "\\n");
        const float fontSize =
            caption.fontSize > 0 ? caption.fontSize : float(box.height) / (kLineHeight * float(lines.size()));
        // Two lines in a box 118 high get the font size 118 / (1.18 * 2) = 50, are typeset at 100
        // and then halved. The height passed to fitted() is the block's own half, so only the
        // box's width can shrink the text further.
        const Image block = typeset(caption, lines, std::max(1, int(fontSize * kOversampling)), reporter);
        return fitted(block, {box.width, std::max(1, block.height() / kOversampling)});
    };
}

Painter svgPainter(std::string document)
{
    return [document = std::move(document)](Extent box, Reporter& reporter) {
        std::optional<Image> image = rasteriseSvg(document, box);
        if (!image)
            reporter.error("the SVG cannot be drawn");
        return std::move(image).value_or(Image());
    };
}

Painter scatterPainter(Scatter scatter)
{
    return [scatter = std::move(scatter)](Extent box, Reporter& reporter) {
        std::vector<Image> glyphs;
        for (const std::string& emoji : scatter.glyphs)
            glyphs.push_back(loadGlyph(emoji, reporter));

        // One generator supplies the positions first and then a size and a glyph for each spot.
        // The order of these draws is part of the result: adding or moving one rearranges the
        // scatters of existing seeds.
        std::mt19937 generator(scatter.seed);
        const auto random = [&generator] { return float(generator()) / float(std::mt19937::max()); };
        std::vector<Spot> spots = spreadSpots(scatter.count, box, random);
        std::ranges::sort(spots, {}, &Spot::y); // What stands lower is nearer.

        Image canvas(box);
        for (const Spot& spot : spots) {
            const float size = std::lerp(scatter.smallest, scatter.largest, random());
            const Image glyph = fitted(glyphs[generator() % glyphs.size()], {int(size), int(size)});
            // A glyph of size 40 in a box 100 wide has its centre between 20 and 80, so it stays
            // within the edges.
            draw(canvas, glyph, std::lerp(size / 2, float(box.width) - size / 2, spot.x),
                 std::lerp(size / 2, float(box.height) - size / 2, spot.y));
        }
        return canvas;
    };
}

} // namespace packer
