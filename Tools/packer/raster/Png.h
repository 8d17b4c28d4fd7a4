#pragma once

#include "Tools/packer/raster/Image.h"

#include <optional>
#include <string>

namespace packer {

/// PNG data with straight alpha, compressed for speed.
std::optional<std::string> encodePng(const Image& image);

} // namespace packer
