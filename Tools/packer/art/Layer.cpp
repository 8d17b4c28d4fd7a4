/*
 * Paints a layer at its own size, filters the result and draws it onto a canvas, and folds a list
 * of layers into one painter, which can itself serve as a layer's painter.
 */
#include "Tools/packer/art/Layer.h"

#include <algorithm>
#include <cmath>

namespace packer {

void Layer::drawOn(Image& canvas, Reporter& reporter) const
{
    static constexpr float kLargestBox = 4096;
    // Doubled for the two opposite sides: an inset of 4 and an outline 1.5 wide give 2 * (4 + 2) =
    // 12, which leaves 88 of a side of 100.
    const float margin = 2 * (inset + std::ceil(outline.width));
    const auto side = [margin](Length length, int whole) {
        return int(std::lround(std::clamp(length.of(whole) - margin, 1.F, kLargestBox)));
    };
    Image image = painter({side(width, canvas.width()), side(height, canvas.height())}, reporter);
    if (mirrored)
        mirror(image);
    if (grey)
        desaturate(image);
    if (tint)
        multiply(image, *tint);
    if (outline.width > 0)
        image = outlined(image, outline);
    if (rotation != 0)
        image = rotated(image, rotation);
    if (opacity < 1)
        multiply(image, {{kWhite * opacity}});
    draw(canvas, image, x.of(canvas.width()), float(canvas.height()) - y.of(canvas.height()), blend);
}

Painter stack(std::vector<Layer> layers)
{
    return [layers = std::move(layers)](Extent box, Reporter& reporter) {
        Image canvas(box);
        for (const Layer& layer : layers)
            layer.drawOn(canvas, reporter);
        return canvas;
    };
}

} // namespace packer
