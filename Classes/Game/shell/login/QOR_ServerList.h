#pragma once

#include "Game/shell/login/QOR_ServerZoneDetail.h"

#include <array>

namespace engine::http {
struct Response;
}

/// The game servers, the one that is chosen, and the two that the player was on last. It lives until the logout.
/// A lookup that finds no server gives null.
class QOR_ServerList : public engine::Tracked {
public:
    static QOR_ServerList* getInstance();
    static void destroyInstance();
    static bool isAlive();

    void send_request_server_list(int sourceType);
    /// Replaces the servers with the valid lines of `lines`, and has the account manager choose one.
    void resolvServerList(std::string_view lines);
    void setLoginHistroy(std::string_view lines);

    std::size_t getServerZoneCount() const { return m_servers.size(); }
    const QOR_ServerZoneDetail* getServerZoneDetailByIndex(std::size_t index) const;
    const QOR_ServerZoneDetail* getServerZoneDetailByServerID(i32 id) const;
    const QOR_ServerZoneDetail* getLastServerZone() const;
    /// The newest server that takes logins.
    const QOR_ServerZoneDetail* getBestServerZone() const;

    /// 0 for none.
    i32 getSelectedServerID() const { return m_selectedId; }
    void setSelectedServerID(i32 id) { m_selectedId = id; }
    const QOR_ServerZoneDetail* getSelectedServerZone() const;
    /// As the stores are told it: "Unknow" when no server is chosen.
    std::string getSelectedServerName() const;

    /// Slot 0 is the most recent server and slot 1 the one before.
    void setLastLoginedServerZone(std::size_t slot, i32 id);
    const QOR_ServerZoneDetail* getLastLoginedServerZone(std::size_t slot) const;

private:
    void recv_request_server_list(const engine::http::Response& response);

    RefList<QOR_ServerZoneDetail> m_servers;
    i32 m_selectedId = 0;
    std::array<i32, 2> m_recentIds{};
};
