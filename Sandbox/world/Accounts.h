#pragma once

#include "Sandbox/net/Message.h"

#include <deque>
#include <string>

namespace sandbox {

struct Account {
    u32 id = 0;
    std::string name;
    /// Empty for a channel's user, who has no password here.
    std::string passwordDigest;
    /// What the last login at the account server handed out for the game server.
    std::string ticket;
    u32 ticketTime = 0;
    /// The game servers played on, the latest first.
    std::vector<u16> recentServers;
};

/// The accounts that the account server and the game server both know.
class Accounts {
public:
    Account& add(std::string name, std::string passwordDigest);
    Account* find(std::string_view name);
    Account* find(u32 id);

private:
    std::deque<Account> m_accounts;
};

} // namespace sandbox
