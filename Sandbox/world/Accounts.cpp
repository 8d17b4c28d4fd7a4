/*
 * Keeps accounts in a deque that only grows at its end, so references and pointers handed out stay
 * valid as more are added.
 */
#include "Sandbox/world/Accounts.h"

#include <algorithm>

namespace sandbox {

Account& Accounts::add(std::string name, std::string passwordDigest)
{
    constexpr u32 kFirstId = 100001;
    // The id follows from the count, 100001 first, and stays unique because accounts are not
    // removed.
    const auto id = kFirstId + static_cast<u32>(m_accounts.size());
    return m_accounts.emplace_back(Account{id, std::move(name), std::move(passwordDigest)});
}

Account* Accounts::find(std::string_view name)
{
    const auto found = std::ranges::find(m_accounts, name, &Account::name);
    return found == m_accounts.end() ? nullptr : &*found;
}

Account* Accounts::find(u32 id)
{
    const auto found = std::ranges::find(m_accounts, id, &Account::id);
    return found == m_accounts.end() ? nullptr : &*found;
}

} // namespace sandbox
