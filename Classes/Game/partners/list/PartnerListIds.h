#pragma once

#include "Game/core/Types.h"

namespace partnerlist {

namespace text {
inline constexpr TextId Count = 10070;
inline constexpr TextId ListTitle = 10308;
inline constexpr TextId TooManyChosen = 10877;
} // namespace text

namespace event {
/// A partner has been star-upgraded.
inline constexpr std::string_view StarUpgraded = "onUpgradeEvent";
} // namespace event

} // namespace partnerlist
