/*
 * Declares a row that holds on to its friend's record and derives both buttons from it, so a
 * change in the record becomes visible at the next onResetWnd.
 */
#pragma once

#include "Game/social/friends/FriendRow.h"
#include "Game/social/friends/QOR_FriendData.h"

/// A row of the energy page: draw what the friend sent, give energy back.
class QOR_FriendNodeEnergy : public FriendRow {
public:
    QOR_FriendNodeEnergy();

    static Size getNodeSize() { return nodeSizeOf<QOR_FriendNodeEnergy>(); }

    void setData(const RefPtr<QOR_FriendData>& data);
    void onResetWnd() override;

private:
    // The level goes into the label called m_pLabelNumber in this layout, so the override is what
    // ties the two names together.
    Label* levelLabel() const override { return m_pLabelNumber; }
    Label* nameLabel() const override { return m_pLabelName; }
    void onRoleIconClicked();
    void onDrawEnergyClicked();
    void onGivenEnergyClicked();

    RefPtr<QOR_FriendData> m_data;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelNumber;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelLogoutTime;
    RefPtr<MenuItem> m_pMenuDrawEnergy;
    RefPtr<MenuItem> m_pMenuGivenEnergy;
};
