/*
 * Builds one chat bubble whose size follows its text. The constructor picks the layout by sender,
 * onFinishedInitialize fills and measures it, and getNodeSize then gives the height that a list
 * needs for stacking. A tap on the sender calls one of two callbacks, chosen by channel.
 */
#include "Game/social/chat/QOR_NodeChatMessage.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/role/QOR_RoleData.h"

using namespace chat;

namespace {

constexpr float kWrapWidth = 200;
constexpr Size kBubblePadding{40, 30};
constexpr float kLeastBubbleWidth = 60;
constexpr float kNodePadding = 60;

bool sentByPlayer(const QOR_ChatData& message)
{
    return message.getRoleID() == instance<QOR_RoleData>().getRoleID();
}

} // namespace

// The base reads the parameter before m_message takes it over, and m_fromOther reads m_message
// afterwards; this rests on m_message being declared first.
QOR_NodeChatMessage::QOR_NodeChatMessage(RefPtr<QOR_ChatData> message)
    : QOR_ResWindow(sentByPlayer(*message) ? "res/chat_node_unit2.ccbi" : "res/chat_node_unit1.ccbi"),
      m_message(std::move(message)), m_fromOther(!sentByPlayer(*m_message))
{
    QOR_BIND(m_pNodeSize, m_pContentSprite, m_pRoleName, m_pContent, m_pFrame, m_pRoleIcon, m_pMenu);
    QOR_TAP(onClickRole);
}

void QOR_NodeChatMessage::setSenderCallBack(SenderCallback onSender, SenderCallback onLineup)
{
    m_onSender = std::move(onSender);
    m_onLineup = std::move(onLineup);
}

void QOR_NodeChatMessage::onFinishedInitialize()
{
    const QOR_ChatData& message = *m_message;
    // The name is shown as it is: it may hold anything that a player typed.
    if (message.channel() == Channel::Private)
        m_pRoleName->setText(m_fromOther ? NSGameHelper::fillMsg(text::PrivateFromOther, message.getRoleName())
                                         : NSGameHelper::fillMsg(text::PrivateToMe, message.getRoleTarget()));
    else
        m_pRoleName->setText(message.getRoleName());
    NSGameHelper::setRoleIcon(m_pRoleIcon, message.getIsMale(), message.getHead(), message.getTitle());

    m_pContent->setText(message.getMessage());
    // Narrower text keeps its own width. The size is read again below because wrapping changes it.
    if (m_pContent->size().width > kWrapWidth)
        m_pContent->setBox({kWrapWidth, 0});
    const Size text = m_pContent->size();
    // Text of 10 by 20 would need 50 by 50, and the least width makes it 60 by 50.
    const Size bubble{std::max(text.width + kBubblePadding.width, kLeastBubbleWidth),
                      text.height + kBubblePadding.height};
    m_pContentSprite->setSize(bubble);
    m_pContent->setPosition({kBubblePadding.width / 2, bubble.height - kBubblePadding.height / 2});
}

Size QOR_NodeChatMessage::getNodeSize() const
{
    // Text 30 high gives a node 90 high.
    return {m_pNodeSize->size().width, m_pContent->size().height + kNodePadding};
}

void QOR_NodeChatMessage::onClickRole()
{
    const QOR_ChatData& message = *m_message;
    // A sender with the player's own name is ignored.
    if (message.getRoleName() == instance<QOR_RoleData>().getRoleName())
        return;
    const auto& callback = message.channel() == Channel::Private ? m_onLineup : m_onSender;
    if (callback)
        callback(message.getRoleName(), message.getRoleID());
}
