/*
 * Declares a row that serves strangers and requests alike: whoever creates it calls one of the two
 * setters, and from then on the taps report the role id stored by the last one.
 */
#pragma once

#include "Game/social/friends/FriendRow.h"
#include "Game/social/friends/QOR_FriendAddData.h"
#include "Game/social/friends/QOR_StrangeFriend.h"

/// A row of the explore page, with a button to ask, or of the requests page, with agree and refuse.
class QOR_FriendNodeAdd : public FriendRow {
public:
    QOR_FriendNodeAdd();

    static RefPtr<QOR_FriendNodeAdd> create() { return make<QOR_FriendNodeAdd>(); }
    // Static, so a list can ask for the row size without having a row at hand.
    static Size getNodeSize() { return nodeSizeOf<QOR_FriendNodeAdd>(); }

    void setStrangeFriend(const QOR_StrangeFriend& stranger);
    void setAddFriend(const QOR_FriendAddData& request);

private:
    // The labels are bound in this class under its own names; the base class reaches them through
    // these two overrides.
    Label* levelLabel() const override { return m_pLabelLevel; }
    Label* nameLabel() const override { return m_pLabelRoleName; }
    void onRoleIconClicked();
    void onAgreeClicked();
    void onRefuseClicked();
    void onAddClicked();
    void callFor(QOR_FriendProcess::ByRole QOR_FriendProcess::*callback) const;

    // Zero means that no person has been set yet, and callFor then drops the tap.
    u32 m_roleId = 0;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Label> m_pLabelLogoutTime;
    RefPtr<Node> m_pNodeMsg;
    RefPtr<MenuItem> m_pMenuAgree;
    RefPtr<MenuItem> m_pMenuRefuse;
    RefPtr<MenuItem> m_pMenuAdd;
};
