/*
 * Holds the message and text numbers that the ranking's controller, icon, windows and cells share.
 */
#pragma once

#include "Game/core/Types.h"

namespace rechargeranking {

namespace msg {
inline constexpr MessageId Info = 11974;
inline constexpr MessageId InfoReply = 11975;
} // namespace msg

namespace text {
inline constexpr TextId Recharged = 11068;
inline constexpr TextId Closed = 11069;
inline constexpr TextId Dates = 13015;
} // namespace text

} // namespace rechargeranking
