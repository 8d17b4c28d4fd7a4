#include "Tools/packer/raster/Image.h"

#include <algorithm>

namespace packer {

Pixel Gradient::at(float share) const
{
    const std::size_t last = stops.size() - 1;
    const float position = std::clamp(share, 0.F, 1.F) * float(last);
    const auto index = std::size_t(position);
    return stops[index].towards(stops[std::min(index + 1, last)], position - float(index));
}

} // namespace packer
