#pragma once

#include "Game/arena/tournament/QOR_RacePos.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The portrait and name of a player on the bracket. A tap shows the player's team.
class QOR_NodePerfectRacePlayerHead : public QOR_ResWindow {
public:
    QOR_NodePerfectRacePlayerHead();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_NodePerfectRacePlayerHead> create(RefPtr<QOR_RacePos> finalist);

    void setData(RefPtr<QOR_RacePos> finalist);
    Label* getRoleName() const { return m_labelRoleName.get(); }
    /// Heads on the bracket are not tappable; the champion's is.
    void setTappable(bool tappable);

    void onResetWnd() override;

private:
    void onIconClicked();

    RefPtr<QOR_RacePos> m_finalist;
    RefPtr<Sprite> m_spRoleIcon;
    RefPtr<Label> m_labelRoleName;
    RefPtr<Menu> m_pMenu;
};
