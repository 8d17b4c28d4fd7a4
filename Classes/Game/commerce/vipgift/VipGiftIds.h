#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace vipgift {

/// The result byte of `msg::DrawReply`.
enum class DrawResult : u8 { Claimed = 0, AlreadyClaimed = 1, NotVip = 2 };

/// Packs are listed from this many levels below their VIP limit.
inline constexpr int kPreviewLevels = 3;

namespace msg {
inline constexpr MessageId Info = 11013;
inline constexpr MessageId InfoReply = 11014;
inline constexpr MessageId Draw = 11015;
inline constexpr MessageId DrawReply = 11016;
} // namespace msg

namespace text {
inline constexpr TextId Bought = 10082;
inline constexpr TextId LevelTooLow = 10086;
inline constexpr TextId AlreadyClaimed = 10028;
inline constexpr TextId SoldOut = 10077;
inline constexpr TextId NotVip = 10081;
inline constexpr TextId NoRewardToday = 10354;
} // namespace text

struct DrawReply {
    DrawResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

} // namespace vipgift
