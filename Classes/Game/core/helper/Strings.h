#pragma once

#include "Game/core/Types.h"

#include <limits>

namespace NSGameHelper {

/// The pieces between the separators, empty ones included, except an empty last one.
std::vector<std::string> splitEx(std::string_view text, std::string_view separator);
/// At most `max` integers separated by commas. A piece that is no number, and so an empty text, reads as 0.
std::vector<int> resolvIntValueFromString(std::string_view text,
                                          std::size_t max = std::numeric_limits<std::size_t>::max());

} // namespace NSGameHelper
