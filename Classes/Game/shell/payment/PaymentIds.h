#pragma once

#include "Game/core/Types.h"

namespace payment::msg {
inline constexpr MessageId Receipt = 10190;
} // namespace payment::msg

namespace payment::text {
inline constexpr TextId Unit = 10737;
inline constexpr TextId NoPaymentService = 10862;
inline constexpr TextId FirstPaymentVerified = 10867;
inline constexpr TextId Verified = 10868;
inline constexpr TextId ReceiptInvalid = 10869;
inline constexpr TextId ReceiptUsed = 10870;
} // namespace payment::text
