// The mailbox: a veteran finds several pages of mail, some with rewards; a new player finds none.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    List = 11401,
    ListReply = 11402,
    Draw = 11406,
    DrawReply = 11407,
    Delete = 11408,
    DeleteReply = 11409,
    NewCount = 11420,
    NewCountReply = 11421,
    MarkRead = 11444,
};
}

enum class Page : u8 { Older = 1, Newer = 2 };
enum class DrawResult : u8 { Drawn = 1, Refused = 2 };
enum class DeleteResult : u8 { Deleted = 1, Refused = 2, Gone = 3 };

constexpr u8 kSuccess = 1;
constexpr std::size_t kPageSize = 5;
constexpr u16 kIcon = 1;

struct Mail {
    u64 uid = 0;
    std::string title;
    std::string content;
    u32 time = 0;
    /// None for a letter.
    std::optional<Reward> reward;
    bool read = false;

    void write(Writer& out) const
    {
        out.put(uid, title, content, time);
        if (reward)
            out.put(std::vector{reward->asMail()});
        else
            out.put(u16{0});
        out.put(kIcon);
    }
};

/// The newest first.
struct Mailbox {
    explicit Mailbox(Player& player)
    {
        if (!player.isVeteran())
            return;
        const u32 now = player.world().now();
        const char* titles[] = {"Arena season reward", "Welcome back",      "Maintenance gift",        "Family news",
                                "Tournament results",  "Daily login bonus", "A letter from the mayor", "Event prize",
                                "Patch notes",         "Compensation",      "First week gift",         "Thank you"};
        for (u32 index = 0; index < std::size(titles); ++index) {
            Mail mail{.uid = 5000 + std::size(titles) - index,
                      .title = titles[index],
                      .content = "Dear player,\nthank you for playing. {ffd76a|Enjoy the game!}",
                      .time = now - index * 5000};
            if (index % 3 != 1)
                mail.reward = Reward{.coin = 1000 * (index + 1), .items = {{30101, index + 1}}};
            if (index == 0)
                mail.reward->items.push_back({30002, 2}), mail.reward->partners.push_back({1060, 1});
            mails.push_back(std::move(mail));
        }
    }

    std::vector<Mail> mails;

    u16 newCount() const { return u16(std::ranges::count(mails, false, &Mail::read)); }
    std::vector<Mail>::iterator find(u64 uid) { return std::ranges::find(mails, uid, &Mail::uid); }
};

void sendList(Session& session, Reader& request)
{
    const auto page = request.get<Page>();
    const auto uid = request.get<u64>();
    auto& box = session.state<Mailbox>();
    std::vector<Mail> chosen;
    const auto at = uid == 0 ? box.mails.begin() : box.find(uid);
    if (page == Page::Older && at != box.mails.end()) {
        auto from = uid == 0 ? at : std::next(at);
        for (; from != box.mails.end() && chosen.size() < kPageSize; ++from)
            chosen.push_back(*from);
    } else if (page == Page::Newer) {
        chosen.assign(box.mails.begin(), at);
    }
    session.send(msg::ListReply, page, kSuccess, chosen, box.newCount());
}

void draw(Session& session, Reader& request)
{
    auto& box = session.state<Mailbox>();
    const auto mail = box.find(request.get<u64>());
    if (mail == box.mails.end() || !mail->reward)
        return session.send(msg::DrawReply, DrawResult::Refused);
    grant(session.player(), *mail->reward);
    box.mails.erase(mail);
    session.send(msg::DrawReply, DrawResult::Drawn);
}

void remove(Session& session, Reader& request)
{
    auto& box = session.state<Mailbox>();
    const auto mail = box.find(request.get<u64>());
    if (mail == box.mails.end())
        return session.send(msg::DeleteReply, DeleteResult::Gone);
    if (mail->reward)
        return session.send(msg::DeleteReply, DeleteResult::Refused);
    box.mails.erase(mail);
    session.send(msg::DeleteReply, DeleteResult::Deleted);
}

void markRead(Session& session, Reader& request)
{
    auto& box = session.state<Mailbox>();
    if (const auto mail = box.find(request.get<u64>()); mail != box.mails.end())
        mail->read = true;
}

void sendNewCount(Session& session, Reader&)
{
    session.send(msg::NewCountReply, session.state<Mailbox>().newCount());
}

const Feature kMail{.handlers = {{msg::List, sendList},
                                 {msg::Draw, draw},
                                 {msg::Delete, remove},
                                 {msg::MarkRead, markRead},
                                 {msg::NewCount, sendNewCount}}};

} // namespace
} // namespace sandbox
