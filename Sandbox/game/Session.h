#pragma once

#include "Sandbox/world/World.h"

namespace sandbox {

class GameServer;
class Link;

/// One client's connection, as a handler sees it.
class Session {
public:
    Session(GameServer& server, Link& link, World& world);

    /// Sends a message; Writer says how each kind of field is written.
    template <class... Fields>
    void send(MessageId id, const Fields&... fields)
    {
        (*m_output)({id, encode(fields...)});
    }

    /// The logged-in role. A handler is called only when there is one, unless it is registered as needing less.
    Player& player() const { return *m_player; }
    Role& role() const { return m_player->role; }
    template <class State>
    State& state() const
    {
        return m_player->state<State>();
    }

    World& world() const { return m_world; }
    Random& random() const { return m_world.random; }
    u32 now() const { return m_world.now(); }
    Link& link() const { return m_link; }

    bool hasAccount() const { return m_accountId != 0; }
    bool hasRole() const { return m_player != nullptr; }
    /// Takes up the account's role on that server, if it has one.
    void logIn(u32 accountId, u16 serverId);
    /// Gives the logged-in account its role, and lets every feature set it up.
    void createRole(Role role);

private:
    void play(Player& player);

    GameServer& m_server;
    Link& m_link;
    World& m_world;
    std::shared_ptr<Player::Output> m_output;
    u32 m_accountId = 0;
    u16 m_serverId = 0;
    Player* m_player = nullptr;
};

} // namespace sandbox
