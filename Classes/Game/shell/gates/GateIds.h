/*
 * Holds the message numbers for level gates and feedback, where each reply is its request plus
 * one, and the text numbers for refusals.
 */
#pragma once

#include "Game/core/Types.h"

namespace gates::msg {
inline constexpr MessageId FeedbackOpen = 10132;
inline constexpr MessageId FeedbackOpenReply = 10133;
inline constexpr MessageId Feedback = 10134;
inline constexpr MessageId FeedbackReply = 10135;
inline constexpr MessageId Levels = 10160;
inline constexpr MessageId LevelsReply = 10161;
} // namespace gates::msg

namespace gates::text {
inline constexpr TextId NeedsLevel = 10173;
// Filled with the role level first, then the VIP level.
inline constexpr TextId NeedsLevelOrVip = 10174;
} // namespace gates::text
