/*
 * Names the text shown with the coins gained by an exchange.
 */
#pragma once

#include "Game/core/Types.h"

namespace coinexchange::text {
inline constexpr TextId Gained = 10088;
} // namespace coinexchange::text
