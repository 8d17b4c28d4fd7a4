#pragma once

#include "Game/core/Types.h"

/// One game server of the account server's list.
class QOR_ServerZoneDetail : public engine::Ref {
public:
    /// Reads "status,name,id,ip,port" and the line feed behind it. False, and no change, when any of it is missing.
    bool resolvWithString(std::string_view line);

    i32 getStatus() const { return m_status; }
    bool isClosed() const { return m_status == kClosed; }
    bool isBusy() const { return m_status == kBusy; }
    std::string getServerStatusText() const;
    i32 getServerID() const { return m_id; }
    const std::string& getServerName() const { return m_name; }
    const std::string& getServerIp() const { return m_ip; }
    i32 getServerPort() const { return m_port; }

private:
    static constexpr i32 kClosed = 1;
    static constexpr i32 kBusy = 2;

    i32 m_status = kClosed;
    std::string m_name;
    i32 m_id = 1;
    std::string m_ip;
    i32 m_port = 0;
};
