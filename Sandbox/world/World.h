#pragma once

#include "Sandbox/world/Accounts.h"
#include "Sandbox/world/Player.h"
#include "Sandbox/world/Random.h"

#include <optional>

namespace sandbox {

/// One line of the server list. All of them lead to the one game port, but each keeps its own roles.
struct ServerEntry {
    enum class Status { Closed = 1, Busy = 2, Open = 3 };

    u16 id = 0;
    std::string name;
    Status status = Status::Open;
};

/// Everything that the sandbox knows: accounts, servers, players, the clock and the dice.
class World {
public:
    World(PlayerKind playerKind, u64 seed);

    Accounts accounts;
    std::vector<ServerEntry> servers;
    Random random;

    /// What a feature keeps for all players together.
    template <class State>
    State& state()
    {
        return m_states.get<State>(*this);
    }

    /// Server time in seconds since the epoch: the real time until `setTime` is called.
    u32 now() const;
    void setTime(u32 seconds) { m_time = seconds; }
    /// Seconds east of Greenwich of the players' zone, in which their days begin: the zone of this machine, which
    /// the client's shares, until `setUtcOffset` is called.
    int utcOffset() const;
    void setUtcOffset(int seconds) { m_utcOffset = seconds; }
    /// The start of the players' day that holds `time`.
    u32 startOfDay(u32 time) const;
    /// A number for an owned object (a partner, an item, a mail) that nothing else has. It needs all 64 bits.
    u64 newUid() { return ++m_lastUid; }

    PlayerKind playerKind() const { return m_playerKind; }
    const ServerEntry* findServer(u16 id) const;
    Player* findPlayer(u32 accountId, u16 serverId);
    Player& addPlayer(u32 accountId, u16 serverId, Role role);
    bool hasRoleNamed(std::string_view name) const;

private:
    PlayerKind m_playerKind;
    std::optional<u32> m_time;
    std::optional<int> m_utcOffset;
    u64 m_lastUid = u64{1} << 32;
    std::map<std::pair<u32, u16>, Player> m_players;
    States<World> m_states;
};

} // namespace sandbox
