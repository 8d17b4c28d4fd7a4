/*
 * Keeps the servers, the chosen one and the recent ones for the login windows. The list arrives as
 * text over HTTP, is split into lines and replaces the old one, after which the user manager is
 * told. The chosen and recent servers are stored as ids and looked up on each request, so they
 * survive a new list and give null if their server is missing from it.
 */
#include "Game/shell/login/QOR_ServerList.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/account/AccountServer.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/LoginIds.h"

#include <algorithm>
#include <sstream>

namespace {

// Keeps the order of the lines, which later decides positions, zones and which server counts as
// newest. Lines that don't parse are dropped.
RefList<QOR_ServerZoneDetail> readServers(std::string_view text)
{
    RefList<QOR_ServerZoneDetail> servers;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // getline() strips the line end, so it is put back for the parser.
        if (auto server = make<QOR_ServerZoneDetail>(); server->resolvWithString(line + '\n'))
            servers.push_back(std::move(server));
    }
    return servers;
}

} // namespace

QOR_ServerList* QOR_ServerList::getInstance()
{
    return QOR_Singleton<QOR_ServerList>::getInstance();
}

void QOR_ServerList::destroyInstance()
{
    QOR_Singleton<QOR_ServerList>::destroyInstance();
}

bool QOR_ServerList::isAlive()
{
    return instanceIfAlive<QOR_ServerList>() != nullptr;
}

void QOR_ServerList::send_request_server_list(int sourceType)
{
    engine::http::get(account::serverListUrl(sourceType), "get server list", *this,
                      [this](const auto& response) { recv_request_server_list(response); });
    QOR_ResWindow::showLoading();
}

void QOR_ServerList::recv_request_server_list(const engine::http::Response& response)
{
    const auto reply = account::readReply(response);
    if (!reply)
        return QOR_ResWindow::showMessage(login::text::ListUnreachable);
    // A result of 0 means success; any other leaves the present list as it was.
    if (reply->result == 0)
        resolvServerList(reply->fields.text("server_list"));
    else
        QOR_ResWindow::showMessage(login::text::ListRefused);
    QOR_ResWindow::removeLoading();
}

void QOR_ServerList::resolvServerList(std::string_view lines)
{
    // Stored before the manager is told, since the manager chooses from the new list. Pointers
    // from earlier lookups shouldn't be kept across this.
    m_servers = readServers(lines);
    QOR_UserManager::getInstance()->onReceivedServerList();
}

void QOR_ServerList::setLoginHistroy(std::string_view lines)
{
    // The first valid line goes to slot 0. Lines beyond the second are ignored by the setter, and
    // with only one line slot 1 keeps its old id.
    std::size_t slot = 0;
    for (const auto& server : readServers(lines))
        setLastLoginedServerZone(slot++, server->getServerID());
}

const QOR_ServerZoneDetail* QOR_ServerList::getServerZoneDetailByIndex(std::size_t index) const
{
    return index < m_servers.size() ? m_servers[index].get() : nullptr;
}

const QOR_ServerZoneDetail* QOR_ServerList::getServerZoneDetailByServerID(i32 id) const
{
    return findBy(m_servers, &QOR_ServerZoneDetail::getServerID, id);
}

const QOR_ServerZoneDetail* QOR_ServerList::getLastServerZone() const
{
    return m_servers.empty() ? nullptr : m_servers.back().get();
}

const QOR_ServerZoneDetail* QOR_ServerList::getBestServerZone() const
{
    // Searches from the back, so if the last server is closed the one before it is tried. Null
    // means that all are closed or the list is empty.
    const auto found =
        std::find_if(m_servers.rbegin(), m_servers.rend(), [](const auto& server) { return !server->isClosed(); });
    return found == m_servers.rend() ? nullptr : found->get();
}

const QOR_ServerZoneDetail* QOR_ServerList::getSelectedServerZone() const
{
    // Ids below 1 stand for no choice and are never looked up.
    return m_selectedId < 1 ? nullptr : getServerZoneDetailByServerID(m_selectedId);
}

std::string QOR_ServerList::getSelectedServerName() const
{
    const QOR_ServerZoneDetail* server = getSelectedServerZone();
    return server ? server->getServerName() : "Unknow";
}

void QOR_ServerList::setLastLoginedServerZone(std::size_t slot, i32 id)
{
    if (slot < m_recentIds.size())
        m_recentIds[slot] = id;
}

const QOR_ServerZoneDetail* QOR_ServerList::getLastLoginedServerZone(std::size_t slot) const
{
    // Slots other than 0 and 1 give null, as does an id that isn't in the current list.
    return slot < m_recentIds.size() ? getServerZoneDetailByServerID(m_recentIds[slot]) : nullptr;
}
