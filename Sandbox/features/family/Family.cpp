// The guild: its lists, founding and joining, the own family, its members and their titles, the notice, the
// requests to join, the boards and the log.

#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Partners.h"

#include <algorithm>
#include <cctype>

namespace sandbox {
namespace {

namespace msg {
// Each reply id is its request's id plus one, as with Kick 13319 and KickReply 13320.
// MemberChanged answers no request of its own: down sends it after its reply.
enum : MessageId {
    GetList = 13305,
    GetListReply = 13306,
    Create = 13307,
    CreateReply = 13308,
    RequestJoin = 13309,
    RequestJoinReply = 13310,
    CancelJoin = 13311,
    CancelJoinReply = 13312,
    AgreeJoin = 13313,
    AgreeJoinReply = 13314,
    RefuseJoin = 13315,
    RefuseJoinReply = 13316,
    GetInfo = 13317,
    GetInfoReply = 13318,
    Kick = 13319,
    KickReply = 13320,
    Leave = 13323,
    LeaveReply = 13324,
    ChangeNotice = 13325,
    ChangeNoticeReply = 13326,
    RequestList = 13327,
    RequestListReply = 13328,
    Search = 13332,
    SearchReply = 13333,
    Up = 13334,
    UpReply = 13335,
    Down = 13336,
    DownReply = 13337,
    RequestBoard = 13362,
    RequestBoardReply = 13363,
    RequestLog = 13365,
    RequestLogReply = 13366,
    MemberChanged = 13369,
};
}

// The success byte at the head of a reply. The result enums below start at 1 or higher, so a
// refusal cannot be read as success.
constexpr u8 kDone = 0;

enum class ListResult : u8 { NoMore = 1 };
enum class CreateResult : u8 { InFamily = 1, NameTaken = 2, TooPoor = 3, NameTooLong = 4 };
enum class JoinResult : u8 { InFamily = 1, Full = 3, Applied = 4, Gone = 5 };
enum class AgreeResult : u8 { NotAllowed = 1, Full = 2, Gone = 3 };
enum class RefuseResult : u8 { NotAllowed = 1, Gone = 2 };
// Shared by up, down and kick. Kick uses only NotAllowed, even when the role it names is no
// member.
enum class TitleResult : u8 { NotAllowed = 1, NoMember = 2, AssistantTaken = 3, AdminsFull = 4 };
enum class NoticeResult : u8 { NotAllowed = 2 };
enum class LeaveResult : u8 { NotInFamily = 1, LeaderFirst = 6 };

constexpr u32 kFoundingGold = 500;
constexpr std::size_t kLongestName = 21;

// The guilds live in the world's state rather than the session's, while a player's Applications
// are kept through the session. Joining has to keep both in step.
Guilds& guilds(Session& session)
{
    return session.world().state<Guilds>();
}

/// What the player has applied to.
struct Applications {
    std::vector<u32> guilds;
};

bool hasApplied(Session& session, u32 guildId)
{
    return std::ranges::find(session.state<Applications>().guilds, guildId) !=
           session.state<Applications>().guilds.end();
}

auto ownFamily(Session& session)
{
    // The session is captured by reference and the player is read only when the writer runs, so
    // handlers finish changing the guild before they send this.
    return [&session](Writer& out) { writeOwnFamily(out, session.player()); };
}

auto summaries(Session& session, const std::vector<const Guild*>& shown)
{
    // The pointers are copied into the writer but the guilds are not, so the guild list must not
    // change before the reply is written. The applied flag is worked out per guild from this
    // player's applications.
    return [&session, shown](Writer& out) {
        out.put(u16(shown.size()));
        for (const Guild* guild : shown)
            guild->writeSummary(out, hasApplied(session, guild->id));
    };
}

void getList(Session& session, Reader& request)
{
    const auto first = request.get<u16>();
    const auto count = request.get<u16>();
    auto& all = guilds(session).all();
    // Also the answer when there are no guilds at all, since even a first index of 0 is then past
    // the end.
    if (first >= all.size())
        return session.send(msg::GetListReply, ListResult::NoMore);
    std::vector<const Guild*> shown;
    // The page is cut at the end of the list: with 25 guilds, a first of 20 and a count of 10 show
    // indexes 20 to 24. A count of 0 succeeds with no rows.
    for (std::size_t i = first; i < all.size() && i < std::size_t{first} + count; ++i)
        shown.push_back(&all[i]);
    session.send(msg::GetListReply, kDone, summaries(session, shown));
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    // std::tolower is undefined for negative values other than EOF, so each byte is taken as an
    // unsigned char first. Folding goes byte by byte, so letters of several bytes are not treated
    // as one.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

void search(Session& session, Reader& request)
{
    const std::string wanted = lowered(request.get<std::string>());
    std::vector<const Guild*> shown;
    for (const Guild& guild : guilds(session).all()) {
        // Both texts are lowered, so "RON" finds "Iron". An empty search text is found in every
        // name and lists all guilds.
        if (lowered(guild.name).find(wanted) != std::string::npos)
            shown.push_back(&guild);
    }
    session.send(msg::SearchReply, summaries(session, shown));
}

void create(Session& session, Reader& request)
{
    auto name = request.get<std::string>();
    // The byte is not used but has to be consumed, or the icon would be read one byte too early.
    request.skip<u8>();
    const auto icon = request.get<u32>();
    // An empty notice is left out altogether.
    auto notice = request.remaining() > 0 ? request.get<std::string>() : std::string();
    Player& player = session.player();
    // The checks that cost nothing come first and the payment last, so a player who is already in
    // a family or picks a bad name is not charged.
    if (guilds(session).of(player.role.id))
        return session.send(msg::CreateReply, CreateResult::InFamily);
    // The size is in bytes, not letters: 21 pass and 22 are refused, and a letter encoded in
    // several bytes uses up several.
    if (name.size() > kLongestName)
        return session.send(msg::CreateReply, CreateResult::NameTooLong);
    if (guilds(session).nameTaken(name))
        return session.send(msg::CreateReply, CreateResult::NameTaken);
    if (!player.pay(Currency::Gold, kFoundingGold))
        return session.send(msg::CreateReply, CreateResult::TooPoor);

    // Past the payment nothing refuses any more. The name and notice are moved into the guild, so
    // later code must read them from there.
    Guild& guild = guilds(session).found(std::move(name), icon, std::move(notice), session.now());
    // The founder's rights come from the title in this record, which ownGuild compares, not from a
    // separate owner field.
    guild.members.push_back({.roleId = player.role.id,
                             .name = player.role.name,
                             .level = player.role.level,
                             .power = fightPower(player),
                             .title = GuildTitle::Leader,
                             .male = player.role.male,
                             .online = true});
    guild.addLog(session.now(), "{ffcc00|" + player.role.name + "} founded the family.");
    player.role.familyId = guild.id;
    // Guild summaries take their applied flag from this list, so after founding no guild is shown
    // as applied to.
    session.state<Applications>().guilds.clear();
    session.send(msg::CreateReply, kDone, ownFamily(session));
}

void requestJoin(Session& session, Reader& request)
{
    const auto id = request.get<u32>();
    Guild* guild = guilds(session).find(id);
    Player& player = session.player();
    if (guilds(session).of(player.role.id))
        return session.send(msg::RequestJoinReply, JoinResult::InFamily);
    // Must come before the member limit is read through the pointer. A player with a family hears
    // InFamily first, even for an id that is gone.
    if (!guild)
        return session.send(msg::RequestJoinReply, JoinResult::Gone);
    if (guild->members.size() >= guild->memberMax)
        return session.send(msg::RequestJoinReply, JoinResult::Full);
    if (hasApplied(session, id))
        return session.send(msg::RequestJoinReply, JoinResult::Applied);
    // An application is kept twice: here, for hasApplied and the summaries, and in the guild's
    // requests, for those who decide on it. cancelJoin clears both.
    session.state<Applications>().guilds.push_back(id);
    // Level and power are a snapshot from the moment of asking. agreeJoin builds the member from
    // it, not from the player's current values.
    guild->requests.push_back(
        {player.role.id, player.role.name, player.role.level, fightPower(player), session.now(), player.role.male});
    session.send(msg::RequestJoinReply, kDone);
}

void cancelJoin(Session& session, Reader& request)
{
    const auto id = request.get<u32>();
    std::erase(session.state<Applications>().guilds, id);
    // The guild may have been disbanded since. The player's own entry is gone by then, and an id
    // that was never applied to changes nothing and still succeeds.
    if (Guild* guild = guilds(session).find(id))
        std::erase_if(guild->requests, [&](const GuildRequest& one) { return one.roleId == session.role().id; });
    session.send(msg::CancelJoinReply, kDone);
}

/// The guild of the player, and whether the player's title is at most `highest`.
Guild* ownGuild(Session& session, GuildTitle highest)
{
    Guild* guild = guilds(session).of(session.role().id);
    // Lower title values rank higher, so the caller's title must be at or below the limit. Having
    // no guild and having too low a rank both give null, which callers answer with NotAllowed.
    return guild && guild->member(session.role().id)->title <= highest ? guild : nullptr;
}

// Gives an iterator rather than a pointer so that callers can erase the request through it. It is
// end() when the role has not asked.
std::vector<GuildRequest>::iterator findRequest(Guild& guild, u32 roleId)
{
    return std::ranges::find(guild.requests, roleId, &GuildRequest::roleId);
}

void agreeJoin(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    Guild* guild = ownGuild(session, GuildTitle::Admin);
    if (!guild)
        return session.send(msg::AgreeJoinReply, AgreeResult::NotAllowed);
    const auto asked = findRequest(*guild, roleId);
    // Checked before the member limit, so a request that was cancelled or already answered reports
    // Gone even when the guild is full.
    if (asked == guild->requests.end())
        return session.send(msg::AgreeJoinReply, AgreeResult::Gone);
    if (guild->members.size() >= guild->memberMax)
        return session.send(msg::AgreeJoinReply, AgreeResult::Full);
    // No title is given here, so the new member gets the default title of GuildMember.
    guild->members.push_back({.roleId = asked->roleId,
                              .name = asked->name,
                              .level = asked->level,
                              .power = asked->power,
                              .male = asked->male,
                              .online = true});
    guild->addLog(session.now(), "{66ff33|" + asked->name + "} joined the family.");
    // Erased last, because asked points into this vector and the member record and log line above
    // still read from it.
    guild->requests.erase(asked);
    session.send(msg::AgreeJoinReply, kDone, u8{1}, ownFamily(session));
}

void refuseJoin(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    Guild* guild = ownGuild(session, GuildTitle::Admin);
    if (!guild)
        return session.send(msg::RefuseJoinReply, RefuseResult::NotAllowed);
    const auto asked = findRequest(*guild, roleId);
    // The request may have been cancelled or answered by another member with the rank in the
    // meantime.
    if (asked == guild->requests.end())
        return session.send(msg::RefuseJoinReply, RefuseResult::Gone);
    guild->requests.erase(asked);
    session.send(msg::RefuseJoinReply, kDone);
}

void getInfo(Session& session, Reader&)
{
    session.send(msg::GetInfoReply, kDone, ownFamily(session));
}

void kick(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    Guild* guild = ownGuild(session, GuildTitle::Assistant);
    // Without a guild the target is null too, so the test below stops before it reaches through
    // guild. Equal or higher rank is refused there, which also keeps callers from kicking
    // themselves.
    GuildMember* target = guild ? guild->member(roleId) : nullptr;
    if (!target || target->title <= guild->member(session.role().id)->title)
        return session.send(msg::KickReply, TitleResult::NotAllowed);
    // The log line is written before the erase, because target points into the members and its
    // name is lost with the record.
    guild->addLog(session.now(), "{ff6666|" + target->name + "} left the family.");
    std::erase_if(guild->members, [&](const GuildMember& one) { return one.roleId == roleId; });
    session.send(msg::KickReply, kDone, u8{0}, ownFamily(session));
}

void leave(Session& session, Reader&)
{
    Player& player = session.player();
    Guild* guild = guilds(session).of(player.role.id);
    if (!guild)
        return session.send(msg::LeaveReply, LeaveResult::NotInFamily);
    // A leader with others in the guild has to hand over first, which down does when the leader
    // names itself. A leader who is the last member may go, and the guild is then disbanded below.
    if (guild->member(player.role.id)->title == GuildTitle::Leader && guild->members.size() > 1)
        return session.send(msg::LeaveReply, LeaveResult::LeaderFirst);
    // The id is taken while the guild surely exists. After disband the guild pointer must not be
    // used.
    const u32 id = guild->id;
    leaveAllGuilds(player);
    if (guild->members.empty())
        guilds(session).disband(id);
    session.send(msg::LeaveReply, kDone, u8{1}, ownFamily(session));
}

void changeNotice(Session& session, Reader& request)
{
    auto notice = request.get<std::string>();
    Guild* guild = ownGuild(session, GuildTitle::Assistant);
    if (!guild)
        return session.send(msg::ChangeNoticeReply, NoticeResult::NotAllowed);
    guild->notice = std::move(notice);
    // The text was moved into the guild, so the reply echoes it from there and not from the local.
    session.send(msg::ChangeNoticeReply, kDone, u8{0}, guild->notice);
}

void requestList(Session& session, Reader&)
{
    Guild* guild = guilds(session).of(session.role().id);
    session.send(msg::RequestListReply, kDone, [&](Writer& out) {
        out.put(u16(guild ? guild->requests.size() : 0));
        // The conditional yields a copy of the requests, or an empty list without a guild. In that
        // case the body does not run, so guild->id is never read through null.
        for (const GuildRequest& one : guild ? guild->requests : std::vector<GuildRequest>{})
            one.write(out, guild->id);
    });
}

void up(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    const auto title = request.get<GuildTitle>();
    const bool toAssistant = title == GuildTitle::Assistant;
    // The rank needed depends on the title being given: only a leader's rank may name an
    // assistant, while an assistant's is enough to name an admin.
    Guild* guild = ownGuild(session, toAssistant ? GuildTitle::Leader : GuildTitle::Assistant);
    // The title comes straight from the request, so anything but these two is refused. Otherwise a
    // client could ask for Leader here.
    if (!guild || (title != GuildTitle::Assistant && title != GuildTitle::Admin))
        return session.send(msg::UpReply, TitleResult::NotAllowed);
    GuildMember* target = guild->member(roleId);
    if (!target)
        return session.send(msg::UpReply, TitleResult::NoMember);
    // One assistant at a time and, below, three admins: with three in place a fourth is refused.
    if (toAssistant && guild->count(GuildTitle::Assistant) >= 1)
        return session.send(msg::UpReply, TitleResult::AssistantTaken);
    if (!toAssistant && guild->count(GuildTitle::Admin) >= 3)
        return session.send(msg::UpReply, TitleResult::AdminsFull);
    target->title = title;
    session.send(msg::UpReply, kDone, roleId, title);
}

void down(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    Guild* guild = guilds(session).of(session.role().id);
    GuildMember* target = guild ? guild->member(roleId) : nullptr;
    if (!target)
        return session.send(msg::DownReply, TitleResult::NoMember);
    // Dereferenced without a check because the guild was found by this same role id, so the caller
    // is among its members.
    GuildMember& self = *guild->member(session.role().id);
    // The leader steps down by naming itself: the assistant, or else the first other member, leads.
    if (roleId == self.roleId && self.title == GuildTitle::Leader) {
        auto heir = std::ranges::find(guild->members, GuildTitle::Assistant, &GuildMember::title);
        if (heir == guild->members.end())
            heir = std::ranges::find_if(guild->members, [&](const GuildMember& one) { return one.roleId != roleId; });
        // Reached only when the leader is the sole member, so there is nobody to take over and the
        // title stays.
        if (heir == guild->members.end())
            return session.send(msg::DownReply, TitleResult::NotAllowed);
        heir->title = GuildTitle::Leader;
        self.title = GuildTitle::Member;
        session.send(msg::DownReply, kDone, roleId);
        // The reply names only the one who stepped down; the new leader's record follows.
        return session.send(msg::MemberChanged, [&](Writer& out) { heir->write(out); });
    }
    // The ordinary case: the leader or the assistant lowers someone ranked below them. Equal rank
    // is refused, so an assistant cannot use this to step down.
    if (self.title > GuildTitle::Assistant || target->title <= self.title)
        return session.send(msg::DownReply, TitleResult::NotAllowed);
    target->title = GuildTitle::Member;
    session.send(msg::DownReply, kDone, roleId);
}

void requestBoard(Session& session, Reader& request)
{
    const auto kind = request.get<u8>();
    Guild* guild = guilds(session).of(session.role().id);
    std::vector<const GuildMember*> ranked;
    // Without a guild the list stays empty and the reply still goes out, with the kind and no
    // rows.
    if (guild) {
        for (const GuildMember& one : guild->members)
            ranked.push_back(&one);
    }
    // The week's board ranks by what is left to spend, the other by all that was given. The client's table shows
    // the first row lowest, so the least comes first and the greatest giver stands on top.
    const auto points = [kind](const GuildMember* one) {
        return kind == 1 ? one->leftContribution : one->contribution;
    };
    // Sorted upwards by the same points that are then written: 30, 10, 20 become 10, 20, 30. Being
    // stable, it leaves members with equal points in guild order.
    std::ranges::stable_sort(ranked, std::less{}, points);
    session.send(msg::RequestBoardReply, kind, [&](Writer& out) {
        out.put(u16(ranked.size()));
        for (const GuildMember* one : ranked)
            out.put(one->name, one->level, one->title, points(one));
    });
}

void requestLog(Session& session, Reader&)
{
    Guild* guild = guilds(session).of(session.role().id);
    session.send(msg::RequestLogReply, [&](Writer& out) {
        out.put(u16(guild ? guild->log.size() : 0));
        // As in requestList, this walks a copy, or an empty list for a player without a guild.
        for (const GuildLogLine& line : guild ? guild->log : std::vector<GuildLogLine>{})
            out.put(line.time, line.content);
    });
}

void setUp(Player& player)
{
    // Other players start without being put in a guild here and have to found or join one through
    // the handlers.
    if (player.isVeteran())
        leadVeteranGuild(player);
}

// Maps each request id to its handler. A new request needs an entry here as well as its id above.
const Feature kFamily{.start = setUp,
                      .handlers = {{msg::GetList, getList},
                                   {msg::Search, search},
                                   {msg::Create, create},
                                   {msg::RequestJoin, requestJoin},
                                   {msg::CancelJoin, cancelJoin},
                                   {msg::AgreeJoin, agreeJoin},
                                   {msg::RefuseJoin, refuseJoin},
                                   {msg::GetInfo, getInfo},
                                   {msg::Kick, kick},
                                   {msg::Leave, leave},
                                   {msg::ChangeNotice, changeNotice},
                                   {msg::RequestList, requestList},
                                   {msg::Up, up},
                                   {msg::Down, down},
                                   {msg::RequestBoard, requestBoard},
                                   {msg::RequestLog, requestLog}}};

} // namespace
} // namespace sandbox
