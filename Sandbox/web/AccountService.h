#pragma once

#include "Sandbox/web/Http.h"
#include "Sandbox/world/World.h"

namespace sandbox {

/// What the client must be given to talk to this account server. They guard nothing outside the sandbox.
inline constexpr std::string_view kPasswordSalt = "miravo-sandbox-salt-01";
inline constexpr std::string_view kSigningString = "miravo-sandbox-sign";

std::string passwordDigest(std::string_view password);
std::string loginKey(std::string_view account, std::string_view digest, std::string_view time);

/// The account server: the server list, accounts, and the tickets that the game server asks for.
class AccountService {
public:
    AccountService(World& world, u16 gamePort) : m_world(world), m_gamePort(gamePort) {}

    /// None when the path is not one of this server's.
    std::optional<HttpReply> respond(const HttpRequest& request);
    /// Where a store's server tells of a payment; the logins hand it out.
    void setNotifyAddress(std::string address) { m_notifyAddress = std::move(address); }

private:
    HttpReply listServers(const HttpRequest& request) const;
    HttpReply logIn(const HttpRequest& request);
    HttpReply logInThroughChannel(const HttpRequest& request);
    HttpReply makeGuest(const HttpRequest& request);
    HttpReply createAccount(const HttpRequest& request);
    HttpReply changePassword(const HttpRequest& request);
    HttpReply takePaymentNotice(const HttpRequest& request);

    HttpReply admit(Account& account);
    std::string serverLine(const ServerEntry& server) const;
    std::string serverLines() const;

    World& m_world;
    u16 m_gamePort;
    std::string m_notifyAddress;
    int m_ticketsIssued = 0;
};

} // namespace sandbox
