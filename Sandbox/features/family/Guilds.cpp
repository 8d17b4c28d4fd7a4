/*
 * Holds the guilds in one list, writes them as records for the client, and moves a player in and
 * out of them. The Guilds constructor fills the list with made-up guilds; the functions that take
 * a Player look a guild up there and change its members, requests or log. Membership is kept
 * twice, in a guild's member list and in the player's familyId, so a change has to reach both.
 * Pointers from find, of, member and leader point into vectors, and last only until that vector
 * grows or shrinks.
 */
#include "Sandbox/features/family/Guilds.h"

#include "Sandbox/world/Partners.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr u32 kHour = 3600;
constexpr u32 kDay = 24 * kHour;
/// Role ids of the made-up members, well away from those of real roles and rivals.
constexpr u32 kFirstMemberId = 7'000'000;

// A guild to make up at start. The members value is how many members to generate, and must not
// exceed memberMax.
struct Sample {
    u32 id;
    const char* name;
    u16 level;
    u32 icon;
    u8 members;
    u8 memberMax;
    const char* notice;
};

// The rows for kVeteranGuild and kSeatGuild must stay, since leadVeteranGuild and seatAsMember use
// what find returns without a null test.
constexpr Sample kSamples[] = {
    {kVeteranGuild, "Ember Court", 4, 3, 9, 30, "Sign in daily and fight the boss together!"},
    {kSeatGuild, "Moonlit Oaks", 3, 5, 6, 25, "A calm family. Be kind and help each other."},
    {103, "Iron Lanterns", 5, 2, 20, 30, "Top ten or bust."},
    {104, "River Foxes", 2, 4, 12, 20, "Newcomers welcome."},
    {105, "Salt Crowns", 3, 6, 30, 30, "We are full for now."},
    {106, "Copper Wings", 1, 1, 3, 20, "Just starting out."},
    {107, "Glass Tigers", 2, 7, 8, 20, "Active every evening."},
    {108, "Quiet Storm", 4, 8, 17, 30, "Level 40 and up, please."},
    {109, "Paper Dragons", 1, 2, 5, 20, "Friendly and relaxed."},
    {110, "Northern Bells", 3, 3, 14, 25, "Family battle every week."},
    {111, "Amber Hollow", 2, 4, 9, 20, "Help with the dungeon."},
    {112, "Violet Gate", 1, 5, 2, 20, "Anyone may join."},
    {113, "Stone Harbour", 2, 6, 11, 20, "Donate to the hall!"},
};

constexpr const char* kNames[] = {"Arlo", "Bryn", "Cass", "Dara", "Eben", "Fenn", "Gale", "Hale", "Isla",
                                  "Jory", "Kira", "Lark", "Mira", "Nell", "Oren", "Pia",  "Quin", "Rhea",
                                  "Sage", "Tam",  "Ula",  "Vale", "Wren", "Xan",  "Yara", "Zed"};

constexpr const char* kPlaces[] = {"Reed", "Vale", "Brook", "Stone", "Marsh", "Hill", "Ford", "Glen", "Holt"};

/// The first names alone, then with a place behind them.
std::string memberName(u32 n)
{
    // With 26 names and 9 places, n = 0 gives "Arlo", n = 26 "Arlo Reed" and n = 145 "Pia Marsh".
    // Names repeat from n = 260, which is "Arlo Reed" again.
    const std::string base = kNames[n % std::size(kNames)];
    const u32 round = u32(n / std::size(kNames));
    return round == 0 ? base : base + " " + kPlaces[(round - 1) % std::size(kPlaces)];
}

/// The titles in a made-up guild: a leader, an assistant, two administrators and then ordinary members.
GuildTitle titleAt(std::size_t place)
{
    // Places count from 0, so a guild of two has just a leader and an assistant.
    if (place == 0)
        return GuildTitle::Leader;
    if (place == 1)
        return GuildTitle::Assistant;
    return place <= 3 ? GuildTitle::Admin : GuildTitle::Member;
}

} // namespace

void GuildMember::write(Writer& out) const
{
    // The order and width of these values are the layout of the record, so the constant zeros hold
    // their places and have to stay.
    out.put(roleId, name, contribution, leftContribution, u32{0}, u8{0}, u8(male), u8(online), level, power, title,
            u32{0}, lastLogout);
}

void GuildRequest::write(Writer& out, u32 guildId) const
{
    // The guild id comes from the caller because a request does not store which guild it is for.
    out.put(roleId, name, level, power, time, guildId, u8{0}, u8(male), u32{0});
}

// Null when the role is not a member.
GuildMember* Guild::member(u32 roleId)
{
    const auto found = std::ranges::find(members, roleId, &GuildMember::roleId);
    return found == members.end() ? nullptr : &*found;
}

const GuildMember* Guild::leader() const
{
    // Null for a guild without members, as one is right after found().
    const auto found = std::ranges::find(members, GuildTitle::Leader, &GuildMember::title);
    return found == members.end() ? nullptr : &*found;
}

int Guild::count(GuildTitle title) const
{
    return int(std::ranges::count(members, title, &GuildMember::title));
}

void Guild::write(Writer& out) const
{
    // Without a leader the id goes out as 0 and the name as empty, which lets writeOwnFamily write
    // a default Guild.
    const GuildMember* head = leader();
    out.put(id, name, level, u32{0}, std::string(), head ? head->roleId : u32{0}, head ? head->name : std::string(),
            u16(members.size()), activePoints, notice, members, u32{id % 100}, createTime, icon, memberMax, pveLevel,
            shopLevel, signLevel, openTime);
}

void Guild::writeSummary(Writer& out, bool applied) const
{
    const GuildMember* head = leader();
    // Each power is narrowed to 32 bits before it is added. Made-up members stay below 52,000, so
    // thirty of them sum to less than 1.6 million.
    u32 power = 0;
    for (const GuildMember& one : members)
        power += u32(one.power);
    out.put(id, name, head ? head->name : std::string(), u16(members.size()), level, u32{id % 100}, notice, u8(applied),
            head ? head->roleId : u32{0}, icon, memberMax, power);
}

// The text gets a backslash and the letter n as two characters, not a line feed. Lines are kept in
// the order of the calls, whatever their times.
void Guild::addLog(u32 time, std::string content)
{
    // Each line ends where the client's rich text breaks.
    log.push_back({time, std::move(content) + "\\n"});
}

Guilds::Guilds(World& world)
{
    const u32 now = world.now();
    // Runs on across all guilds, so that no two made-up members share a role id; otherwise of()
    // would find the wrong guild.
    u32 nextMember = kFirstMemberId;
    for (const Sample& sample : kSamples) {
        Guild& guild = m_guilds.emplace_back();
        guild.id = sample.id;
        guild.name = sample.name;
        guild.level = sample.level;
        guild.icon = sample.icon;
        guild.memberMax = sample.memberMax;
        guild.notice = sample.notice;
        // A level 4 guild gets 4800 points and the levels 3, 2 and 1; a level 1 guild gets 1200
        // points and zeros. The test for the shop matters at level 1, where 1 - 2 would wrap to
        // 65535 as a u16.
        guild.activePoints = 1200u * sample.level;
        guild.pveLevel = u16(sample.level > 1 ? sample.level - 1 : 0);
        guild.shopLevel = u16(sample.level > 2 ? sample.level - 2 : 0);
        guild.signLevel = u16(sample.level > 1 ? 1 : 0);
        guild.createTime = now - 30 * kDay;
        guild.openTime = now - 20 * kDay;
        for (u8 place = 0; place < sample.members; ++place) {
            // The index from 0 drives all the made-up values, so each start gives the same
            // members. For n = 9, the leader of the second guild, it gives the name Jory, level
            // 43, power 44,139, female, online, last logout 21 hours ago and a contribution of
            // 660.
            const u32 n = nextMember++ - kFirstMemberId;
            guild.members.push_back({.roleId = kFirstMemberId + n,
                                     .name = memberName(n),
                                     .level = u16(20 + (n * 7) % 40),
                                     .power = 12'000 + (n * 3571) % 40'000,
                                     .title = titleAt(place),
                                     .male = n % 2 == 0,
                                     .online = n % 3 == 0,
                                     .lastLogout = now - (n % 5) * 5 * kHour - kHour,
                                     .contribution = 300 + n * 40,
                                     .leftContribution = 100 + n * 10});
        }
        // Taking the maximum keeps new ids above those of the samples in whatever order the table
        // lists them. After id 113 the next one is 114.
        m_nextId = std::max(m_nextId, guild.id + 1);
    }
}

// Null for an unknown id. Do not keep the pointer over found() or disband(), which can move the
// guilds in memory.
Guild* Guilds::find(u32 id)
{
    const auto found = std::ranges::find(m_guilds, id, &Guild::id);
    return found == m_guilds.end() ? nullptr : &*found;
}

Guild* Guilds::of(u32 roleId)
{
    // The first match wins, so a role has to be in one guild at most for this to be its guild.
    const auto found = std::ranges::find_if(m_guilds, [&](Guild& guild) { return guild.member(roleId) != nullptr; });
    return found == m_guilds.end() ? nullptr : &*found;
}

// The new guild is at level 1 and has no members, so the caller has to add the leader. The
// reference lasts until the list of guilds changes again.
Guild& Guilds::found(std::string name, u32 icon, std::string notice, u32 now)
{
    Guild& guild = m_guilds.emplace_back();
    // Ids count upwards and are not given out again after a guild is disbanded.
    guild.id = m_nextId++;
    guild.name = std::move(name);
    guild.icon = icon;
    guild.notice = std::move(notice);
    guild.memberMax = 20;
    guild.createTime = now;
    guild.openTime = now + 2 * kDay;
    return guild;
}

bool Guilds::nameTaken(std::string_view name) const
{
    // The comparison is exact, so names that differ in case count as different.
    return std::ranges::any_of(m_guilds, [&](const Guild& guild) { return guild.name == name; });
}

void Guilds::disband(u32 id)
{
    // An unknown id removes nothing.
    std::erase_if(m_guilds, [&](const Guild& guild) { return guild.id == id; });
}

void writeOwnFamily(Writer& out, Player& player)
{
    Guild* guild = player.world().state<Guilds>().of(player.role.id);
    if (!guild) {
        Guild().write(out);
        return;
    }
    // of() matched this very role, so member() cannot return null here.
    GuildMember& self = *guild->member(player.role.id);
    // The member entry is a copy made on joining, so it is brought up to date before it is
    // written. Power is not among the values refreshed, and stays as it was on joining.
    self.name = player.role.name;
    self.level = player.role.level;
    self.male = player.role.male;
    self.online = true;
    guild->write(out);
}

void leaveAllGuilds(Player& player)
{
    for (Guild& guild : player.world().state<Guilds>().all()) {
        // Goes through all guilds instead of stopping at the first match, so no second membership
        // can remain. Requests that wait elsewhere are left alone, and a guild that loses its last
        // member stays in the list without a leader.
        std::erase_if(guild.members, [&](const GuildMember& one) { return one.roleId == player.role.id; });
        // A guild whose leader went is led by its assistant, or else by its first member.
        if (!guild.leader() && !guild.members.empty()) {
            auto heir = std::ranges::find(guild.members, GuildTitle::Assistant, &GuildMember::title);
            (heir != guild.members.end() ? *heir : guild.members.front()).title = GuildTitle::Leader;
        }
    }
    // The same id 0 that a default Guild has in the record for no family.
    player.role.familyId = 0;
}

namespace {

// A snapshot of the player as a member. Later changes of the role do not reach it until
// writeOwnFamily copies some of them over.
GuildMember selfMember(Player& player, GuildTitle title)
{
    return {.roleId = player.role.id,
            .name = player.role.name,
            .level = player.role.level,
            .power = fightPower(player),
            .title = title,
            .male = player.role.male,
            .online = true,
            .contribution = 2400,
            .leftContribution = 860};
}

} // namespace

void seatAsMember(Player& player)
{
    // Has to come before the push, or the role could be in two guilds and of() would return
    // whichever is earlier in the list.
    leaveAllGuilds(player);
    Guild& guild = *player.world().state<Guilds>().find(kSeatGuild);
    guild.members.push_back(selfMember(player, GuildTitle::Member));
    player.role.familyId = guild.id;
}

void leadVeteranGuild(Player& player)
{
    Guilds& guilds = player.world().state<Guilds>();
    Guild& guild = *guilds.find(kVeteranGuild);
    // A role id from kFirstMemberId upwards marks a made-up leader, who gives way to the player.
    // If a real role leads already, the function ends with nothing changed, so a second call adds
    // no further requests or log lines.
    if (const GuildMember* leader = guild.leader(); leader && leader->roleId >= kFirstMemberId)
        std::erase_if(guild.members, [&](const GuildMember& one) { return one.roleId == leader->roleId; });
    else if (leader)
        return;
    // The leader goes to the front, the place that titleAt gives to leaders.
    guild.members.insert(guild.members.begin(), selfMember(player, GuildTitle::Leader));
    const u32 now = player.world().now();
    for (const char* name : {"Brindle", "Corvo", "Dusk"}) {
        // The number of requests so far sets the values. Starting from none, the ids end in 900,
        // 901 and 902, with levels 30, 35 and 40. The 146 made-up members end at 7,000,145, well
        // below these ids.
        const u32 roleId = kFirstMemberId + 900 + u32(guild.requests.size());
        guild.requests.push_back({roleId, name, u16(30 + guild.requests.size() * 5),
                                  u64{15'000 + guild.requests.size() * 2000}, now - kHour,
                                  guild.requests.size() % 2 == 0});
    }
    const std::string self = player.role.name;
    // The times rise from call to call, because addLog appends without sorting.
    guild.addLog(now - 2 * kDay - kHour, "{ffcc00|" + self + "} founded the hall's new wing.");
    guild.addLog(now - 2 * kDay, "{66ff33|Arlo} contributed 200 coins.");
    guild.addLog(now - kDay, "{66ff33|Bryn} joined the family.");
    guild.addLog(now - kDay + 600, "{ffcc00|Cass} was made an administrator.");
    guild.addLog(now - 600, "{66ff33|Dara} signed in and got 50 gold.");
    player.role.familyId = guild.id;
}

void acceptApplication(Player& player, u32 guildId)
{
    leaveAllGuilds(player);
    // The guild must exist, since the result of find is used without a test.
    Guild& guild = *player.world().state<Guilds>().find(guildId);
    // The request is dropped on joining, so that a member does not also wait as an applicant.
    std::erase_if(guild.requests, [&](const GuildRequest& one) { return one.roleId == player.role.id; });
    guild.members.push_back(selfMember(player, GuildTitle::Member));
    player.role.familyId = guild.id;
    // Sent last, so that the record already has the player among its members.
    player.send(13314, u8{0}, u8{1}, [&](Writer& out) { writeOwnFamily(out, player); });
}

void removeFromGuild(Player& player)
{
    leaveAllGuilds(player);
    // The player is in no guild by now, so writeOwnFamily writes the empty record with id 0.
    player.send(13320, u8{0}, u8{1}, [&](Writer& out) { writeOwnFamily(out, player); });
}

void addJoinRequest(Player& player, std::string name)
{
    Guild* guild = player.world().state<Guilds>().of(player.role.id);
    if (!guild)
        return;
    // Ids from 950 up stay clear of the 900s that leadVeteranGuild gives out. With three requests
    // waiting, the new one gets 7,000,953.
    GuildRequest request{
        kFirstMemberId + 950 + u32(guild->requests.size()), std::move(name), 33, 21'000, player.world().now(), true};
    guild->requests.push_back(request);
    player.send(13361, u16{1}, [&](Writer& out) { request.write(out, guild->id); });
}

} // namespace sandbox
