#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

#include <string_view>

namespace activity {

/// What an activity is about; its entries take the cell of their kind.
enum class Kind : u8 {
    Description = 0,
    Exchange = 1,
    TotalPay = 2,
    SpecificPay = 3,
    PayDays = 4,
    ExchangeMore = 5,
    TotalConsume = 6,
    Get = 7,
    ConsumeBack = 8,
};

enum class ClaimResult : u8 { Claimed = 1 };

/// A maximum that means no limit.
inline constexpr u16 kUnlimited = 65535;

/// Set by the server's word that the list has changed, until a new list has come.
inline constexpr std::string_view kRefreshKey = "refresh_yes";
/// Set by every list, until the player taps the entrance.
inline constexpr std::string_view kRedKey = "activity_red";
/// Whether the last list was empty.
inline constexpr std::string_view kNoneKey = "activity_none";
/// Dispatched after every list.
inline constexpr std::string_view kListEvent = "onrefreshMsgReadEvent";

/// Heard by the controller, the window and the pane.
struct ClaimReply {
    ClaimResult result{};
    u16 activityId = 0;
    u16 drawId = 0;
    u16 alreadyDrawTimes = 0;
    u16 canDrawTimes = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (buffer.readFields(result) && result == ClaimResult::Claimed)
            buffer.readFields(activityId, drawId, alreadyDrawTimes, canDrawTimes);
    }
};

namespace msg {
inline constexpr MessageId List = 11901;
inline constexpr MessageId ListReply = 11902;
inline constexpr MessageId Detail = 11910;
inline constexpr MessageId DetailReply = 11911;
inline constexpr MessageId Claim = 11920;
inline constexpr MessageId ClaimReply = 11921;
inline constexpr MessageId DrawUpdate = 11940;
inline constexpr MessageId ValueUpdate = 11941;
inline constexpr MessageId ListChanged = 11968;
} // namespace msg

namespace text {
inline constexpr TextId Ends = 10165;
inline constexpr TextId PayDays = 10166;
inline constexpr TextId TotalPaid = 10167;
inline constexpr TextId TotalConsumed = 10168;
inline constexpr TextId NoEnd = 10169;
inline constexpr TextId NothingOn = 10205;
inline constexpr TextId ClaimFailed = 10262;
inline constexpr TextId Unlimited = 10602;
} // namespace text

} // namespace activity
