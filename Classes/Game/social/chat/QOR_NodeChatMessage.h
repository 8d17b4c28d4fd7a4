#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/social/chat/QOR_ChatData.h"

/// One message as a bubble beside its sender's face: on the right for the player's own. Its origin is its top centre.
class QOR_NodeChatMessage : public QOR_ResWindow {
public:
    /// Asked for a world or family sender, and for the lineup of a private one.
    using SenderCallback = std::function<void(const std::string& name, u32 roleId)>;

    explicit QOR_NodeChatMessage(RefPtr<QOR_ChatData> message);

    static RefPtr<QOR_NodeChatMessage> create(const RefPtr<QOR_ChatData>& message)
    {
        return make<QOR_NodeChatMessage>(message);
    }

    void setSenderCallBack(SenderCallback onSender, SenderCallback onLineup);
    Size getNodeSize() const;
    const QOR_ChatData& message() const { return *m_message; }

private:
    void onFinishedInitialize() override;
    void onClickRole();

    RefPtr<QOR_ChatData> m_message;
    bool m_fromOther;
    SenderCallback m_onSender;
    SenderCallback m_onLineup;

    RefPtr<Node> m_pNodeSize;
    RefPtr<NineSlice> m_pContentSprite;
    RefPtr<Label> m_pRoleName;
    RefPtr<Label> m_pContent;
    RefPtr<Node> m_pFrame;
    RefPtr<Sprite> m_pRoleIcon;
    RefPtr<Menu> m_pMenu;
};
