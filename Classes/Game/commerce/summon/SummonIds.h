#pragma once

#include "Game/core/Types.h"

namespace summon {

/// What one draw request pays with.
enum class DrawKind : u8 {
    /// A free draw, or the summon items of one draw.
    Item = 0,
    One = 1,
    Ten = 2,
    /// Ten draws for ten summon items.
    TenItems = 3,
};

enum class DrawResult : u8 { Refused = 0, Drawn = 1, TooPoor = 2, NoFreeDraws = 3, TooFewItems = 4, BagFull = 5 };

/// The only box that the client draws from.
inline constexpr u32 kBox = 24001;
/// The free item draws that a day brings.
inline constexpr int kFreeDrawsADay = 5;
/// The tag of the draw's effect on the main scene.
inline constexpr int kEffectTag = 20;

namespace msg {
inline constexpr MessageId Draw = 12003;
inline constexpr MessageId DrawReply = 12004;
inline constexpr MessageId BoxInfo = 12007;
inline constexpr MessageId BoxInfoReply = 12008;
inline constexpr MessageId SummonItem = 12012;
inline constexpr MessageId FreeTime = 12013;
inline constexpr MessageId FreeTimeReply = 12014;
} // namespace msg

namespace text {
inline constexpr TextId TooPoor = 10078;
inline constexpr TextId Discount = 10551;
inline constexpr TextId ItemsOwned = 10552;
inline constexpr TextId NoFreeDraws = 10814;
inline constexpr TextId TooFewItems = 10815;
inline constexpr TextId SaleCaption = 11087;
inline constexpr TextId BagFull = 11136;
} // namespace text

} // namespace summon
