#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/social/chat/QOR_ChatData.h"
#include "Game/social/chat/QOR_ChatFriendDataSource.h"
#include "Game/social/friends/FriendIds.h"

#include <map>
#include <memory>

class QOR_FunctionChat;
class QOR_NodeChatMessage;
namespace engine {
class EditBox;
}

/// The chat: the partners on the left, the messages of the chosen one on the right, and a line to type in.
class QOR_LayerChatMain : public FeatureWindow<QOR_FunctionChat> {
public:
    /// How the messages keep their place when laid out again.
    enum class Layout { Saved = 1, KeepInView = 2, Newest = 3 };

    QOR_LayerChatMain();
    ~QOR_LayerChatMain() override;

    void onResetWnd() override;

    void ChatByUID(u32 roleId);
    void ChatByName(const std::string& name);
    void chatInFamily();
    void RoleIconClicked(const RefPtr<QOR_FriendData>& data);
    void ChannelClicked(chat::Channel channel);
    void MsgRoleIconClicked(const std::string& name, u32 roleId);
    void NewMsgTip();

    chat::Channel currentChannel() const { return m_channel; }

private:
    void onFinishedInitialize() override;
    void reachIntoTheMenusStrip();
    void onCommitClicked();
    void onSendTouch();
    /// Asks for the lineup that this window is to show.
    void askLineup(u32 roleId);
    u32 currentKey() const;
    void saveScrollPosition();
    RefList<QOR_ChatData> shownMessages() const;
    void resetChatNodes(Layout mode);
    void reloadPartners();
    bool isShown(const QOR_ChatData& message) const;

    void onTalk(QOR_MsgBuffer& reply);
    void onTalkPrivate(const chat::PrivateReply& reply);
    void onMessage(const QOR_ChatData& message);
    void onLineup(QOR_MsgBuffer& reply);
    void onAddFriend(const friends::AddReply& reply);
    void onRenamed();

    chat::Channel m_channel = chat::Channel::World;
    RefPtr<QOR_FriendData> m_selected;
    std::unique_ptr<QOR_ChatFriendDataSource> m_partners;
    RefPtr<ScrollView> m_messages;
    RefPtr<TableView> m_partnerTable;
    std::map<const QOR_ChatData*, RefPtr<QOR_NodeChatMessage>> m_nodes;
    std::map<u32, float> m_savedOffsets;
    bool m_lineupAsked = false;

    RefPtr<Button> SendButton;
    RefPtr<engine::EditBox> m_pNodeEdit;
    RefPtr<MenuItem> m_pMenuItem;
    RefPtr<Node> m_pNodeChat;
    RefPtr<Node> m_pNodeFriend;
    RefPtr<Sprite> m_pSpriteFloor;
};
