#pragma once

#include "Sandbox/world/World.h"

namespace sandbox {

/// Family titles; a lower number ranks higher.
enum class GuildTitle : u8 { Leader = 0, Assistant = 1, Admin = 2, Member = 3 };

struct GuildMember {
    u32 roleId = 0;
    std::string name;
    u16 level = 1;
    u64 power = 0;
    GuildTitle title = GuildTitle::Member;
    bool male = true;
    bool online = false;
    u32 lastLogout = 0;
    u32 contribution = 0;
    u32 leftContribution = 0;

    void write(Writer& out) const;
};

/// A player's wish to join a guild.
struct GuildRequest {
    u32 roleId = 0;
    std::string name;
    u16 level = 1;
    u64 power = 0;
    u32 time = 0;
    bool male = true;

    /// As a request to the guild of that id.
    void write(Writer& out, u32 guildId) const;
};

struct GuildLogLine {
    u32 time = 0;
    std::string content;
};

struct Guild {
    u32 id = 0;
    std::string name;
    u16 level = 1;
    std::string notice;
    u32 icon = 1;
    u8 memberMax = 30;
    u32 activePoints = 0;
    u16 pveLevel = 0;
    u16 shopLevel = 0;
    u16 signLevel = 0;
    u32 createTime = 0;
    u32 openTime = 0;
    std::vector<GuildMember> members;
    std::vector<GuildRequest> requests;
    std::vector<GuildLogLine> log;

    GuildMember* member(u32 roleId);
    const GuildMember* leader() const;
    int count(GuildTitle title) const;
    /// The record that the client reads of its own family; id 0 for none.
    void write(Writer& out) const;
    void writeSummary(Writer& out, bool applied) const;
    void addLog(u32 time, std::string content);
};

/// Every guild of the server, with the ones that the sandbox made up.
class Guilds {
public:
    explicit Guilds(World& world);

    std::vector<Guild>& all() { return m_guilds; }
    Guild* find(u32 id);
    /// The guild of which the role is a member, or null.
    Guild* of(u32 roleId);
    Guild& found(std::string name, u32 icon, std::string notice, u32 now);
    bool nameTaken(std::string_view name) const;
    void disband(u32 id);

private:
    std::vector<Guild> m_guilds;
    u32 m_nextId = 1;
};

/// The player's family record: its guild's, or that of no guild.
void writeOwnFamily(Writer& out, Player& player);

// For journeys.

/// The guild that a veteran leads from the start: level 4, members of every title and three requests waiting.
inline constexpr u32 kVeteranGuild = 101;
/// A guild in which a plain member has a seat for the player.
inline constexpr u32 kSeatGuild = 102;
/// Makes the player the leader of the veteran's guild.
void leadVeteranGuild(Player& player);
/// Takes the player out of every guild, as a player who never joined one.
void leaveAllGuilds(Player& player);
/// Puts the player into the seat guild as an ordinary member.
void seatAsMember(Player& player);
/// The guild accepts the player's application, and tells the player.
void acceptApplication(Player& player, u32 guildId);
/// The leader removes the player from the guild, and tells the player.
void removeFromGuild(Player& player);
/// A player asks to join the player's guild, which is told at once.
void addJoinRequest(Player& player, std::string name);

} // namespace sandbox
