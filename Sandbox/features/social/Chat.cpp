// Chat: the world, the family and private talk, with rivals who answer.

#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/features/shell/Gates.h"
#include "Sandbox/features/social/Friends.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Agenda.h"
#include "Sandbox/world/Rivals.h"

#include <functional>
#include <optional>

namespace sandbox {
namespace {

namespace msg {
// Message has no handler: the server pushes it, both to echo the player's own words and to deliver
// answers.
enum : MessageId {
    Talk = 12601,
    TalkReply = 12602,
    Message = 12603,
    GagList = 12606,
    GagListReply = 12607,
    Recent = 12608,
    RecentReply = 12609,
    TalkPrivate = 12610,
    TalkPrivateReply = 12611,
    Offline = 12612,
    OfflineReply = 12613,
};
}

enum class Channel : u8 { World = 1, Private = 2, Family = 3 };
enum class TalkResult : u8 { Sent = 1, WorldRefused = 4, NoFamily = 5, TooLong = 6 };
enum class PrivateResult : u8 { Sent = 1, NoSuchRole = 3 };

constexpr std::size_t kLongestText = 75;
constexpr u32 kAnswerSeconds = 3;

struct Chat {
    /// Private messages are waiting at the first login only.
    bool offlineDelivered = false;
};

// Holds the speaker by reference, so the rival must outlive the line. The entries of rivals() and
// the results of findRival are used this way.
struct Line {
    Channel channel;
    const Rival& from;
    std::string text;
    u64 time;
};

// The one place that sets the order of fields in a chat entry. Rivals, family members and the
// player all pass through it, so a change here reaches each kind of line.
Writer entry(Channel channel, const std::string& name, const std::string& text, u8 title, u64 time, u32 roleId,
             bool male, u32 head)
{
    return Writer().put(channel, name, text, title, time, roleId, u8{0}, "", u8{male}, head);
}

Writer entryOf(const Line& line)
{
    return entry(line.channel, line.from.side.name, line.text, line.from.title, line.time, line.from.id, line.from.male,
                 line.from.head);
}

Writer ownEntry(Session& session, Channel channel, const std::string& text)
{
    const Role& role = session.role();
    return entry(channel, role.name, text, role.title, session.now(), role.id, role.male, role.head);
}

/// Who speaks in the family's channel: the first member besides the player, or none.
std::optional<GuildMember> familyVoice(Session& session)
{
    const Guild* guild = session.world().state<Guilds>().of(session.role().id);
    if (!guild)
        return std::nullopt;
    // Compares role ids, so a family whose sole member is the player has no voice.
    for (const GuildMember& one : guild->members)
        if (one.roleId != session.role().id)
            return one;
    return std::nullopt;
}

// Members speak with title 0 and head 0, unlike rivals and the player, who bring their own.
Writer memberEntry(const GuildMember& who, const std::string& text, u64 time)
{
    return entry(Channel::Family, who.name, text, u8{0}, time, who.roleId, who.male, 0);
}

void sendGagList(Session& session, Reader&)
{
    session.send(msg::GagListReply, std::vector<std::string>{"Spammer"});
}

// Makes up the history anew at each request, with times counted back from now and the oldest line
// first. The family's channel has a line only if another member can speak it; other channels get
// an empty list, but still a reply.
void sendRecent(Session& session, Reader& request)
{
    const auto channel = request.get<Channel>();
    const auto& all = rivals();
    const u64 now = session.now();
    std::vector<Writer> lines;
    if (channel == Channel::World) {
        lines = {entryOf({channel, all[3], "Anyone for the arena tonight?", now - 3 * 3600}),
                 entryOf({channel, all[7], "The new chapter is hard!", now - 3 * 3600 + 40}),
                 entryOf({channel, all[3], "Level your partners first.", now - 600})};
    } else if (channel == Channel::Family) {
        if (const auto voice = familyVoice(session))
            lines = {memberEntry(*voice, "Donate to the hall, please.", now - 1200)};
    }
    session.send(msg::RecentReply, channel, lines);
}

void sendOffline(Session& session, Reader&)
{
    auto& chat = session.state<Chat>();
    auto& friends = session.state<Friends>();
    std::vector<Writer> lines;
    // The flag is set only once there is a friend to write. A player without friends gets an empty
    // list, and the message still waits for a later request.
    if (!chat.offlineDelivered && !friends.friends.empty()) {
        const Rival* from = findRival(friends.friends.front().roleId);
        if (from)
            lines.push_back(entryOf({Channel::Private, *from, "Thanks for the energy!", u64{session.now()} - 7200}));
        chat.offlineDelivered = true;
    }
    session.send(msg::OfflineReply, lines);
}

/// Sends the answer that `answer` writes for the time a few seconds on.
void answerLater(Session& session, std::function<Writer(u64 time)> answer)
{
    // The task runs after the handler has returned, so it captures the player and the world
    // instead of the session; both must still exist then. The time is read when the task runs,
    // which dates the answer at its sending and not at the question.
    Player& player = session.player();
    World& world = session.world();
    later(world, kAnswerSeconds,
          [&player, &world, answer = std::move(answer)] { player.send(msg::Message, answer(world.now())); });
}

// Wraps the general form for a rival. The text moves into the closure, while the rival is kept by
// reference and must last until the answer is sent.
void answerLater(Session& session, Channel channel, const Rival& from, std::string text)
{
    answerLater(session, [channel, &from, text = std::move(text)](u64 time) {
        return entryOf({channel, from, text, time});
    });
}

// Checks the channel, the right to speak there and the length, in that order, and the first
// failure decides the reply. Only a text that passes them all is echoed and answered.
void talk(Session& session, Reader& request)
{
    const auto channel = request.get<Channel>();
    const auto text = request.get<std::string>();
    // Private talk has a message of its own, so Channel::Private ends here too, without a
    // TalkReply.
    if (channel != Channel::World && channel != Channel::Family)
        return fail("no one talks to the whole of channel {}", u8(channel));
    if (channel == Channel::World && !session.state<Gates>().chat.admits(session.role()))
        return session.send(msg::TalkReply, TalkResult::WorldRefused);
    if (channel == Channel::Family && session.role().familyId == 0)
        return session.send(msg::TalkReply, TalkResult::NoFamily);
    // Measures bytes, not characters: 75 plain letters pass, but 38 letters of two bytes each make
    // 76 and are too long.
    if (text.size() > kLongestText)
        return session.send(msg::TalkReply, TalkResult::TooLong);
    // The player's own line goes out before the result, and before any answer, which comes seconds
    // later.
    session.send(msg::Message, ownEntry(session, channel, text));
    session.send(msg::TalkReply, TalkResult::Sent);
    std::string answer = "Well said, " + session.role().name + "!";
    if (channel == Channel::World)
        return answerLater(session, channel, rivals()[3], std::move(answer));
    // The voice is copied into the closure, since this optional is gone when the answer is
    // written. Without another member the player simply gets no answer.
    if (const auto voice = familyVoice(session))
        answerLater(session,
                    [who = *voice, answer = std::move(answer)](u64 time) { return memberEntry(who, answer, time); });
}

void talkPrivate(Session& session, Reader& request)
{
    const auto target = request.get<u32>();
    const auto text = request.get<std::string>();
    const Rival* to = findRival(target);
    // The target must be a rival, as only rivals can answer. The answer repeats the text: "hi"
    // brings back "Got it: hi".
    if (!to)
        return session.send(msg::TalkPrivateReply, PrivateResult::NoSuchRole);
    session.send(msg::TalkPrivateReply, PrivateResult::Sent);
    answerLater(session, Channel::Private, *to, "Got it: " + text);
}

const Feature kChat{.handlers = {{msg::GagList, sendGagList},
                                 {msg::Recent, sendRecent},
                                 {msg::Offline, sendOffline},
                                 {msg::Talk, talk},
                                 {msg::TalkPrivate, talkPrivate}}};

} // namespace
} // namespace sandbox
