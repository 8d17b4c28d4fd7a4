/*
 * Declares a row that shows one partner and reports taps on it. The factory methods fix what the
 * row stands for; its owner then sets the callbacks and the unread and checked marks, which start
 * hidden. Without a callback a tap does nothing.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/social/chat/ChatIds.h"
#include "Game/social/friends/QOR_FriendData.h"

/// A row of the chat's partner list: the world channel, the family channel or a friend.
class QOR_NodeChatFriend : public QOR_ResWindow {
public:
    using FriendCallback = std::function<void(const RefPtr<QOR_FriendData>& data)>;
    using ChannelCallback = std::function<void(chat::Channel channel)>;

    QOR_NodeChatFriend();

    static RefPtr<QOR_NodeChatFriend> create(const RefPtr<QOR_FriendData>& data);
    static RefPtr<QOR_NodeChatFriend> createChannelChatNode(chat::Channel channel);
    static Size getNodeSize();

    // Replaces both callbacks; an empty one is allowed.
    void setCallBacks(FriendCallback onFriend, ChannelCallback onChannel);
    void setUnread(bool unread) { m_pSpriteNewMsg->setVisible(unread); }
    void setChecked(bool checked) { m_pNodeChecked->setVisible(checked); }
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onClickRole();

    // Private unless createChannelChatNode changes it, so create needs to set nothing but the
    // friend.
    chat::Channel m_kind = chat::Channel::Private;
    RefPtr<QOR_FriendData> m_friend;
    FriendCallback m_onFriend;
    ChannelCallback m_onChannel;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Node> m_pFrame;
    RefPtr<Sprite> m_pRoleIcon;
    RefPtr<Sprite> m_pSpriteFamily;
    RefPtr<Menu> m_pMenu;
    RefPtr<Label> m_pRoleName;
    RefPtr<Label> m_pMsgNum;
    RefPtr<Sprite> m_pSpriteNewMsg;
    RefPtr<Node> m_pNodeChecked;
};
