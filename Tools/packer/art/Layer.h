#pragma once

#include "Tools/packer/core/Diagnostics.h"
#include "Tools/packer/raster/Filters.h"

#include <functional>
#include <optional>

namespace packer {

/// Paints something to fit a box. The result may be smaller than the box, and is then centred in it.
using Painter = std::function<Image(Extent box, Reporter& reporter)>;

/// A length such as "24", "50%" or "100%-24".
struct Length {
    float share = 0;
    float pixels = 0;

    float of(int whole) const { return share * float(whole) + pixels; }
};

/// Something painted, with the place and the treatment that it gets in a picture.
struct Layer {
    Painter painter;
    Length x{0.5F}; ///< Of the centre, from the left.
    Length y{0.5F}; ///< Of the centre, from the bottom.
    Length width{1};
    Length height{1};
    float inset = 0;
    float rotation = 0;
    float opacity = 1;
    bool mirrored = false;
    bool grey = false;
    std::optional<Gradient> tint;
    Stroke outline;
    Blend blend = Blend::Over;

    void drawOn(Image& canvas, Reporter& reporter) const;
};

/// Paints the layers over each other, the first at the bottom, on an image of the box's size.
Painter stack(std::vector<Layer> layers);

} // namespace packer
