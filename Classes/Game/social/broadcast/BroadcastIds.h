#pragma once

#include "Game/core/Types.h"

namespace broadcast {

namespace msg {
inline constexpr MessageId Drop = 10212;
inline constexpr MessageId Literal = 10301;
inline constexpr MessageId Template = 10307;
inline constexpr MessageId FilledTemplate = 10308;
inline constexpr MessageId PartnerGained = 30002;
inline constexpr MessageId ItemGained = 30003;
inline constexpr MessageId All[] = {PartnerGained, ItemGained, Literal, Template, FilledTemplate, Drop};
} // namespace msg

namespace text {
inline constexpr TextId PartnerGained = 10206;
inline constexpr TextId ItemGained = 10207;
inline constexpr TextId Drop = 10208;
inline constexpr TextId Yes = 10731;
inline constexpr TextId No = 10732;
} // namespace text

} // namespace broadcast
