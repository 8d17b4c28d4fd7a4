#pragma once

#include "Game/social/mail/QOR_MailData.h"

namespace mail {

namespace msg {
inline constexpr MessageId List = 11401;
inline constexpr MessageId ListReply = 11402;
inline constexpr MessageId Draw = 11406;
inline constexpr MessageId DrawReply = 11407;
inline constexpr MessageId Delete = 11408;
inline constexpr MessageId DeleteReply = 11409;
inline constexpr MessageId NewCount = 11420;
inline constexpr MessageId NewCountReply = 11421;
inline constexpr MessageId MarkRead = 11444;
} // namespace msg

/// Which side of a given mail a page lies on. The first page is the one older than the uid 0.
enum class Page : u8 { Older = 1, Newer = 2 };

enum class ListResult : u8 { Listed = 1 };
enum class DrawResult : u8 { Drawn = 1, Refused = 2 };
enum class DeleteResult : u8 { Deleted = 1, Refused = 2, Gone = 3 };

/// Beyond this many rewards the strip of a mail scrolls.
inline constexpr std::size_t kRewardsInView = 4;

namespace text {
inline constexpr TextId Drawn = 10079;
inline constexpr TextId Draw = 10091;
inline constexpr TextId Delete = 10092;
inline constexpr TextId NewCount = 10318;
inline constexpr TextId Deleted = 10319;
inline constexpr TextId DeleteRefused = 10320;
inline constexpr TextId DeleteGone = 10321;
inline constexpr TextId DrawRefused = 10323;
inline constexpr TextId Sender = 10610;
} // namespace text

/// A page of mails, and the count of new ones.
struct ListReply {
    Page page{};
    ListResult result{};
    RefList<QOR_MailData> mails;
    u16 newCount = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (buffer.readFields(page, result) && result == ListResult::Listed)
            buffer.readFields(mails, newCount);
    }
};

struct DrawReply {
    DrawResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

struct DeleteReply {
    DeleteResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

} // namespace mail
