#pragma once

#include "Engine/scene/Node.h"
#include "Game/shell/login/QOR_ServerZoneDetail.h"

#include <array>

/// The marks for an open, a busy and a closed server, of which one shows.
struct ServerStateMarks {
    static constexpr const char* kMembers = "m_pNodeServerState{}";

    std::array<RefPtr<engine::Node>, 3> nodes;

    void show(const QOR_ServerZoneDetail& server) const
    {
        const auto& [open, busy, closed] = nodes;
        open->setVisible(!server.isBusy() && !server.isClosed());
        busy->setVisible(server.isBusy());
        closed->setVisible(server.isClosed());
    }
};
