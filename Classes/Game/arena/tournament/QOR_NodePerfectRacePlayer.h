#pragma once

#include "Game/arena/tournament/QOR_RaceFighter.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One row of a group's player list. A tap on it shows the player's team.
class QOR_NodePerfectRacePlayer : public QOR_ResWindow {
public:
    QOR_NodePerfectRacePlayer();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_NodePerfectRacePlayer> create(RefPtr<QOR_RaceFighter> fighter);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodePerfectRacePlayer>(); }

    void setData(RefPtr<QOR_RaceFighter> fighter);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onCheckClicked();

    RefPtr<QOR_RaceFighter> m_fighter;
    RefPtr<Node> m_nodeEnemy;
    RefPtr<Node> m_nodeFriend;
    RefPtr<Label> m_roleLevel;
    RefPtr<Label> m_ttfPower;
    RefPtr<Label> m_ttfRoleName;
    RefPtr<Sprite> m_spRoleIcon;
    RefPtr<Node> m_spFrame;
};
