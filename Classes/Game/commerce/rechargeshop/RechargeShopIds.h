#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace rechargeshop {

/// The settings key that says whether the server counts today as a paying day.
inline constexpr auto kChargedKey = "charged";
/// The day pay value that sets it.
inline constexpr u8 kCharged = 1;
/// The answer to the pre-check of a payment.
enum class PayCheckResult : u8 { Allowed = 0 };

namespace msg {
inline constexpr MessageId DayPay = 11964;
inline constexpr MessageId DayPayReply = 11965;
inline constexpr MessageId PayCheck = 10143;
inline constexpr MessageId PayCheckReply = 10144;
} // namespace msg

namespace text {
inline constexpr TextId Bonus = 10145;
inline constexpr TextId Price = 10148;
inline constexpr TextId FirstPayTitle = 10926;
inline constexpr TextId PayRefusedTitle = 13005;
inline constexpr TextId PayRefused = 13038;
inline constexpr TextId PayRefusedButton = 13007;
} // namespace text

/// The day pay value.
struct DayPayReply {
    u8 dayPay = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(dayPay); }
};

} // namespace rechargeshop
