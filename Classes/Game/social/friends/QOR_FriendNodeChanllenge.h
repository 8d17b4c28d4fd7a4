/*
 * Declares a row that keeps its friend's record, so it can be repainted in place and can pass both
 * role id and name when a fight is asked for.
 */
#pragma once

#include "Game/social/friends/FriendRow.h"
#include "Game/social/friends/QOR_FriendData.h"

/// A row of the challenge page: one friendly fight a friend.
class QOR_FriendNodeChanllenge : public FriendRow {
public:
    QOR_FriendNodeChanllenge();

    static Size getNodeSize() { return nodeSizeOf<QOR_FriendNodeChanllenge>(); }

    void setData(const RefPtr<QOR_FriendData>& data);
    void onResetWnd() override;

private:
    Label* levelLabel() const override { return m_pLabelLevel; }
    Label* nameLabel() const override { return m_pLabelRoleName; }
    void onRoleInfoClicked();
    void onChanllengeClicked();

    // Null until setData is called; painting and taps do nothing while it is.
    RefPtr<QOR_FriendData> m_data;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Button> m_pBtnChanllenge;
};
