#pragma once

#include "Game/core/lists/UnitSource.h"
#include "Game/social/chat/QOR_NodeChatFriend.h"

/// The chat's partners: the world channel, the family channel, then the friends, latest conversation first. Their
/// unread flags and the times that order them are the chat data centre's, so they end with the login.
class QOR_ChatFriendDataSource : public UnitSource {
public:
    QOR_ChatFriendDataSource(QOR_NodeChatFriend::FriendCallback onFriend,
                             QOR_NodeChatFriend::ChannelCallback onChannel);

    std::size_t cellCount() override { return m_friends.size() + 2; }

    /// Takes the friends anew from their controller, sorted.
    void rebuild();
    void sortList();
    QOR_FriendData* getFriendDatabyUID(u32 roleId) const;
    QOR_FriendData* getFriendDatabyName(const std::string& name) const;

    void setSelectedChannel(chat::Channel channel) { m_channel = channel; }
    void setSelectedFriend(RefPtr<QOR_FriendData> data) { m_selected = std::move(data); }

private:
    RefPtr<Node> createUnitAt(std::size_t row) override;

    RefList<QOR_FriendData> m_friends;
    QOR_NodeChatFriend::FriendCallback m_onFriend;
    QOR_NodeChatFriend::ChannelCallback m_onChannel;
    chat::Channel m_channel = chat::Channel::World;
    RefPtr<QOR_FriendData> m_selected;
};
