/*
 * Declares the list item for one server, filled by setServerInfo() and tapped through a callback.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/login/ServerStateMarks.h"

/// One server in the server chooser.
class QOR_NodeServerItem : public QOR_ResWindow {
public:
    static Size getWndSize();

    QOR_NodeServerItem();

    void setServerInfo(const QOR_ServerZoneDetail& server);
    void setSelectCallBack(std::function<void(int serverId)> onSelect) { m_onSelect = std::move(onSelect); }

private:
    void onServerClicked();

    RefPtr<Label> m_pServerName;
    RefPtr<Label> m_pServerID;
    ServerStateMarks m_stateMarks;
    // The server's own id, not its position in the list; this is what the callback receives.
    int m_serverId = 1;
    std::function<void(int serverId)> m_onSelect;
};
