/*
 * Message ids for asking about the level rush and hearing the answer.
 */
#pragma once

#include "Game/core/Types.h"

namespace levelrush::msg {
inline constexpr MessageId Info = 11966;
inline constexpr MessageId InfoReply = 11967;
} // namespace levelrush::msg
