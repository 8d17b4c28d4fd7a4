/*
 * Holds the numbers and names that the chat code shares: channels, unread keys, result codes,
 * message ids and text ids. Channels and results are single bytes that are read straight from the
 * buffer into the enums, so renumbering them breaks the protocol.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace chat {

/// Also the channel byte of the messages.
enum class Channel : u8 { World = 1, Private = 2, Family = 3 };

/// The unread flags of the two public channels; any other key is the role id of a private sender.
inline constexpr u32 kWorldKey = 0;
// These keys share one map with role ids, so hasUnreadPrivateMsg has to pass over both when it
// looks for private senders.
inline constexpr u32 kFamilyKey = 1;

/// Each channel keeps the newest of its messages.
inline constexpr std::size_t kListCap = 50;

// There is no 7, so NoHorn needs its number written out; counting on from TooLong would make it 7.
enum class TalkResult : u8 {
    Sent = 1,
    TooPoor = 2,
    Gagged = 3,
    WorldRefused = 4,
    NoFamily = 5,
    TooLong = 6,
    NoHorn = 8
};
enum class PrivateResult : u8 { Sent = 1, NotOnline = 2, NoSuchRole = 3, Refused = 4 };

struct PrivateReply {
    // Starts as 0, which is none of the results, so a reply that was not read does not pass for
    // Sent.
    PrivateResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

// Dispatched by setMsgReaded after it clears a flag; setMsgUnread stays silent.
inline constexpr const char* kReadEvent = "onChatMsgReadEvent";

namespace msg {
// Where a request has a reply of its own, the reply is the next number: 12606 asks for the gag
// list and 12607 brings it.
inline constexpr MessageId Talk = 12601;
inline constexpr MessageId TalkReply = 12602;
inline constexpr MessageId Message = 12603;
inline constexpr MessageId Gag = 12604;
inline constexpr MessageId Ungag = 12605;
inline constexpr MessageId GagList = 12606;
inline constexpr MessageId GagListReply = 12607;
inline constexpr MessageId Recent = 12608;
inline constexpr MessageId RecentReply = 12609;
inline constexpr MessageId TalkPrivate = 12610;
inline constexpr MessageId TalkPrivateReply = 12611;
inline constexpr MessageId Offline = 12612;
inline constexpr MessageId OfflineReply = 12613;
} // namespace msg

namespace text {
inline constexpr TextId AlreadyFriend = 10023;
inline constexpr TextId AlreadyAsked = 10024;
inline constexpr TextId FriendAsked = 10025;
inline constexpr TextId TooPoor = 10078;
inline constexpr TextId PrivateToMe = 10156;
inline constexpr TextId PrivateFromOther = 10157;
inline constexpr TextId LongAgo = 10158;
inline constexpr TextId LastWeek = 10159;
inline constexpr TextId WeekdayAt = 10160;
inline constexpr TextId DaysAgoAt = 10162;
inline constexpr TextId YesterdayAt = 10163;
inline constexpr TextId Empty = 10395;
inline constexpr TextId Masked = 10396;
inline constexpr TextId Gagged = 10397;
inline constexpr TextId WorldRefused = 10398;
inline constexpr TextId NoFamily = 10399;
inline constexpr TextId TooLong = 10400;
inline constexpr TextId NotOnline = 10401;
inline constexpr TextId NoSuchRole = 10402;
inline constexpr TextId PrivateRefused = 10403;
inline constexpr TextId WorldChannel = 10593;
inline constexpr TextId Sunday = 10722;
inline constexpr TextId NoHorn = 10888;
inline constexpr TextId FamilyChannel = 11059;
} // namespace text

} // namespace chat
