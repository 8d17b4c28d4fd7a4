// The link's upkeep, the game-server login and the making of a role.

#include "Sandbox/game/Feature.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Login = 10001,
    LoginReply = 10002,
    CreateRole = 10003,
    CreateRoleReply = 10004,
    Heartbeat = 10013,
    HeartbeatReply = 10014,
    PlatformUser = 10018,
    PlatformUserReply = 10019,
    Goodbye = 10098,
    Version = 12301,
    VersionReply = 12302,
};
}

enum class VersionResult : u8 { Accepted = 1, Refused = 2 };
enum class LoginResult : u16 { Success = 1, BadTicket = 2, ServerClosed = 3 };
enum class CreateResult : u8 { Created = 1, HasRole = 2, NameTaken = 3, BadLength = 4 };

constexpr auto kVeteranName = "Wanderer";
constexpr std::ptrdiff_t kLongestName = 14;

// Needs no login, so it may come before there is a player; recover runs only once a role exists.
void heartbeat(Session& session, Reader&)
{
    if (session.hasRole())
        session.player().recover();
    session.send(msg::HeartbeatReply, session.now());
}

void goodbye(Session&, Reader&) {}

// Any version text is accepted as long as it is not empty.
void checkVersion(Session& session, Reader& request)
{
    const auto version = request.get<std::string>();
    session.send(msg::VersionReply, version.empty() ? VersionResult::Refused : VersionResult::Accepted);
}

void notePlatformUser(Session& session, Reader& request)
{
    request.skip<u32>();
    request.skip<std::string, std::string, std::string, std::string, std::string>();
    session.send(msg::PlatformUserReply, u8{1});
}

// Checks the ticket first and the server second, and changes nothing until both pass. A refused
// login therefore leaves the account's recent servers and the session as they were.
void logIn(Session& session, Reader& request)
{
    const auto accountId = request.get<u32>();
    const auto ticketTime = request.get<u32>();
    const auto accountName = request.get<std::string>();
    const auto ticket = request.get<std::string>();
    request.skip<std::string>(); // MAC address
    const auto serverId = request.get<u16>();
    request.skip<std::string, u16>(); // device, platform

    World& world = session.world();
    Account* account = world.accounts.find(accountId);
    // The account must exist before its fields are compared. An empty ticket fails even if the
    // stored one is empty too, and the name must be the id in decimal: account 42 logs in as "42".
    if (!account || ticket.empty() || ticket != account->ticket || ticketTime != account->ticketTime ||
        accountName != std::to_string(accountId))
        return session.send(msg::LoginReply, LoginResult::BadTicket);
    const ServerEntry* server = world.findServer(serverId);
    if (!server || server->status == ServerEntry::Status::Closed)
        return session.send(msg::LoginReply, LoginResult::ServerClosed);

    // Erasing before inserting keeps each server once, with the latest first: {3, 1, 2} becomes
    // {1, 3, 2} after a login to server 1.
    std::erase(account->recentServers, serverId);
    account->recentServers.insert(account->recentServers.begin(), serverId);
    session.logIn(accountId, serverId);
    // Must follow session.logIn, which gives the session its account and server. A veteran world
    // makes the missing role itself, so the reply below already reports one.
    if (!session.hasRole() && world.playerKind() == PlayerKind::Veteran)
        session.createRole({.name = kVeteranName});

    // The two successful replies differ in length: the two extra bytes follow only when the flag
    // says that there is a role.
    if (session.hasRole())
        session.send(msg::LoginReply, LoginResult::Success, true, u8{0}, u8{0});
    else
        session.send(msg::LoginReply, LoginResult::Success, false);
}

CreateResult judgeName(const World& world, const std::string& name)
{
    // Counts UTF-8 characters, not bytes, by passing over the continuation bytes of the form
    // 10xxxxxx. "é" is the two bytes C3 A9 and counts once, so fourteen such letters still fit.
    const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xc0) != 0x80; });
    if (characters == 0 || characters > kLongestName)
        return CreateResult::BadLength;
    // The veteran's name is reserved even in a world where no role bears it yet.
    return name == kVeteranName || world.hasRoleNamed(name) ? CreateResult::NameTaken : CreateResult::Created;
}

void createRole(Session& session, Reader& request)
{
    Role role;
    role.name = request.get<std::string>();
    role.male = request.get<bool>();
    role.firstPartner = request.get<u32>();

    // An existing role is reported before the name is judged, so a second attempt gets HasRole
    // whatever name it brings.
    const auto result = session.hasRole() ? CreateResult::HasRole : judgeName(session.world(), role.name);
    if (result == CreateResult::Created)
        session.createRole(std::move(role));
    session.send(msg::CreateRoleReply, result);
}

// CreateRole alone needs an account, which logIn provides; the others are accepted on a fresh
// connection.
const Feature kLogin{.handlers = {
                         {msg::Heartbeat, heartbeat, Needs::Nothing},
                         {msg::Goodbye, goodbye, Needs::Nothing},
                         {msg::Version, checkVersion, Needs::Nothing},
                         {msg::PlatformUser, notePlatformUser, Needs::Nothing},
                         {msg::Login, logIn, Needs::Nothing},
                         {msg::CreateRole, createRole, Needs::Account},
                     }};

} // namespace
} // namespace sandbox
