#include "Sandbox/game/Session.h"

#include "Sandbox/game/GameServer.h"

namespace sandbox {

Session::Session(GameServer& server, Link& link, World& world)
    : m_server(server), m_link(link), m_world(world),
      m_output(std::make_shared<Player::Output>(
          [&server, &link](Message message) { server.deliver(link, std::move(message)); }))
{}

void Session::logIn(u32 accountId, u16 serverId)
{
    if (m_player)
        m_player->connect({});
    m_player = nullptr;
    m_accountId = accountId;
    m_serverId = serverId;
    if (Player* player = m_world.findPlayer(accountId, serverId))
        play(*player);
}

void Session::createRole(Role role)
{
    Player& player = m_world.addPlayer(m_accountId, m_serverId, std::move(role));
    m_server.start(player);
    play(player);
}

void Session::play(Player& player)
{
    m_player = &player;
    player.connect(m_output);
    m_server.setCurrentPlayer(player);
}

} // namespace sandbox
