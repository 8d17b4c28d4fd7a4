#pragma once

#include "Engine/scene/Layer.h"

/// The servers of one zone in two columns, the newest at the top left.
class QOR_LayerServerContainer : public engine::Layer {
public:
    using ServerCallback = std::function<void(int serverId)>;

    /// Positions in the server list, counted from 1. A tap on a server calls `onServer`.
    QOR_LayerServerContainer(int first, int last, ServerCallback onServer) : m_onServer(std::move(onServer))
    {
        resetRange(first, last);
    }

    void resetRange(int first, int last);

private:
    ServerCallback m_onServer;
};
