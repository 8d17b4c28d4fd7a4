#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/login/ServerStateMarks.h"

/// The server chooser: the server played last, and all servers in zones of sixteen with a tab each.
/// A server's position counts from 1, in the order of the list.
class QOR_LayerServerPanel : public QOR_ResWindow, private engine::TableSource {
public:
    QOR_LayerServerPanel();

    /// Shows the servers from position `first` to `last`.
    void selectRange(int first, int last);
    void onServerSelect(int serverId);

private:
    void onFinishedInitialize() override;
    void onResetWnd() override;

    std::size_t cellCount() override;
    Size cellSize(std::size_t index) override;
    void fillCell(engine::TableCell& cell, std::size_t index) override;

    void resetServerZone(std::size_t zone);
    void onOldServerClicked();
    void onCloseClick();

    RefPtr<Node> m_pServerView;
    RefPtr<Node> m_pServerContainer;
    RefPtr<Node> m_pNodeLastLogin;
    RefPtr<Label> m_pZoneNameText;
    RefPtr<Label> m_pZoneIDText;
    ServerStateMarks m_stateMarks;

    RefPtr<TableView> m_zoneTabs;
    RefPtr<ScrollView> m_serverScroll;
    std::size_t m_selectedZone = 0;
};
