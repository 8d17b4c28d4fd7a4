/*
 * Holds the state that the sandbox's players share: a fixed sample list of servers, and the
 * players themselves, keyed by account and server. The time is the real one unless it has been
 * set, and startOfDay combines it with utcOffset to find where a player's day begins. findPlayer
 * looks a player up, and addPlayer creates one and passes this world to it.
 */
#include "Sandbox/world/World.h"

#include "Sandbox/world/Durations.h"

#include <algorithm>
#include <ctime>

namespace sandbox {
namespace {

std::vector<ServerEntry> sampleServers()
{
    using enum ServerEntry::Status;
    return {
        {1, "Dawnmere", Busy},     {2, "Ashen Vale", Busy}, {3, "Old Harbour", Closed}, {4, "Mistwood", Busy},
        {5, "Sunspire", Busy},     {6, "Frostfen", Open},   {7, "Ember Coast", Busy},   {8, "Thornwick", Open},
        {9, "Moonwell", Open},     {10, "Gale Peak", Busy}, {11, "Saltmarsh", Closed},  {12, "Amberfield", Open},
        {13, "Deeproot", Open},    {14, "Cloudrest", Open}, {15, "Ironbrook", Busy},    {16, "Foxglove", Open},
        {17, "Coral Reach", Busy}, {18, "Wolfsden", Open},  {19, "Starfall", Open},     {20, "Far Horizon", Closed}};
}

} // namespace

World::World(PlayerKind playerKind, u64 seed) : servers(sampleServers()), random(seed), m_playerKind(playerKind) {}

u32 World::now() const
{
    return m_time ? *m_time : static_cast<u32>(std::time(nullptr));
}

int World::utcOffset() const
{
    if (m_utcOffset)
        return *m_utcOffset;
    const std::time_t time = now();
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

u32 World::startOfDay(u32 time) const
{
    constexpr i64 kDaySeconds = kDay;
    const i64 local = i64{time} + utcOffset();
    // The remainder is made non-negative before it is taken off, because an early time and a
    // western offset give a negative local time. With a day of 86400 seconds, time 100000 at 28800
    // east is 128800 locally, 42400 into its day, so the result is 57600.
    return static_cast<u32>(local - (local % kDaySeconds + kDaySeconds) % kDaySeconds - utcOffset());
}

const ServerEntry* World::findServer(u16 id) const
{
    const auto found = std::ranges::find(servers, id, &ServerEntry::id);
    return found == servers.end() ? nullptr : &*found;
}

Player* World::findPlayer(u32 accountId, u16 serverId)
{
    const auto found = m_players.find({accountId, serverId});
    return found == m_players.end() ? nullptr : &found->second;
}

Player& World::addPlayer(u32 accountId, u16 serverId, Role role)
{
    constexpr u32 kFirstRoleId = 1001;
    // Ids count up from the number of players, 1001 then 1002, so they stay distinct only while no
    // player is removed. If the pair already has a player, try_emplace returns that one unchanged
    // and the new role is not used.
    role.id = kFirstRoleId + static_cast<u32>(m_players.size());
    return m_players.try_emplace({accountId, serverId}, *this, m_playerKind, std::move(role)).first->second;
}

bool World::hasRoleNamed(std::string_view name) const
{
    return std::ranges::any_of(m_players, [&](const auto& entry) { return entry.second.role.name == name; });
}

} // namespace sandbox
