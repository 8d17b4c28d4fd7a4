#pragma once

#include "Game/core/Types.h"

namespace home {

/// The banners and the pager's dots.
inline constexpr const char* kSheet = "n_shouye.plist";

namespace text {
inline constexpr TextId FirstPage = 10896;
inline constexpr TextId LastPage = 10897;
} // namespace text

} // namespace home
