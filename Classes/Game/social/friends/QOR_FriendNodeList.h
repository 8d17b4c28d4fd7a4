/*
 * Declares a row that listens for chat by itself, through its second base class, so its unread
 * mark can change without the window rebuilding the list.
 */
#pragma once

#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/social/chat/QOR_ChatData.h"
#include "Game/social/friends/FriendRow.h"
#include "Game/social/friends/QOR_FriendData.h"

/// A row of the friend list: chat, remove, and the friend's team. It marks unread private messages.
class QOR_FriendNodeList : public FriendRow, public QOR_MsgDeliver {
public:
    QOR_FriendNodeList();

    static Size getNodeSize() { return nodeSizeOf<QOR_FriendNodeList>(); }

    void setData(const RefPtr<QOR_FriendData>& data);
    void onResetWnd() override;

private:
    Label* levelLabel() const override { return m_pLabelLevel; }
    Label* nameLabel() const override { return m_pLabelRoleName; }
    // Accepts a row without a record and then hides the mark, because the read event can arrive
    // before setData.
    void showNewMsg();
    void onChatMessage(const QOR_ChatData& message);
    void onRoleIconClicked();
    void onChatClicked();
    void onDelClicked();

    RefPtr<QOR_FriendData> m_data;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Sprite> m_pSpriteNewMsg;
};
