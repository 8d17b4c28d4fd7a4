/*
 * Gives the message ids for requesting the notice list and receiving it.
 */
#pragma once

#include "Game/core/Types.h"

namespace notice::msg {
inline constexpr MessageId List = 10302;
inline constexpr MessageId ListReply = 10303;
} // namespace notice::msg
