/*
 * Builds and fills one row, for a channel or a friend, from m_kind and m_friend. The two factory
 * methods set one of these after construction and then call onResetWnd, which writes the name and
 * icon. Taps go out through the callback that fits the kind.
 */
#include "Game/social/chat/QOR_NodeChatFriend.h"

#include "Game/core/helper/NSGameHelper.h"

using namespace chat;

QOR_NodeChatFriend::QOR_NodeChatFriend() : QOR_ResWindow("res/chat_node_friend.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pFrame, m_pRoleIcon, m_pSpriteFamily, m_pMenu, m_pRoleName, m_pMsgNum, m_pSpriteNewMsg,
             m_pNodeChecked);
    bindSize();
    QOR_TAP(onClickRole);
}

RefPtr<QOR_NodeChatFriend> QOR_NodeChatFriend::create(const RefPtr<QOR_FriendData>& data)
{
    const auto row = make<QOR_NodeChatFriend>();
    if (row) {
        // The friend arrives after make, so the row must be filled once more; onResetWnd puts up
        // with a private row that has no friend yet.
        row->m_friend = data;
        row->onResetWnd();
    }
    return row;
}

RefPtr<QOR_NodeChatFriend> QOR_NodeChatFriend::createChannelChatNode(Channel channel)
{
    const auto row = make<QOR_NodeChatFriend>();
    if (row) {
        row->m_kind = channel;
        row->onResetWnd();
    }
    return row;
}

Size QOR_NodeChatFriend::getNodeSize()
{
    // Measured once on a sample row and kept. If no sample can be made the size stays empty and
    // the next call tries again.
    static Size size;
    if (size.isEmpty()) {
        if (const auto sample = createChannelChatNode(Channel::World))
            size = sample->size();
    }
    return size;
}

void QOR_NodeChatFriend::setCallBacks(FriendCallback onFriend, ChannelCallback onChannel)
{
    m_onFriend = std::move(onFriend);
    m_onChannel = std::move(onChannel);
}

void QOR_NodeChatFriend::onFinishedInitialize()
{
    m_pNodeChecked->setVisible(false);
    m_pSpriteNewMsg->setVisible(false);
    onResetWnd();
}

void QOR_NodeChatFriend::onResetWnd()
{
    // Undoes what an earlier fill may have set, before the kind decides.
    m_pMsgNum->setText("");
    m_pSpriteFamily->setVisible(false);
    m_pRoleIcon->setVisible(true);
    switch (m_kind) {
    case Channel::World: m_pRoleName->setText(NSGameHelper::getMsg(text::WorldChannel)); break;
    case Channel::Family:
        m_pRoleName->setText(NSGameHelper::getMsg(text::FamilyChannel));
        m_pSpriteFamily->setVisible(true);
        m_pRoleIcon->setVisible(false);
        break;
    case Channel::Private:
        if (!m_friend)
            break;
        m_pRoleName->setText(m_friend->getRoleName());
        NSGameHelper::setRoleIcon(m_pRoleIcon, m_friend->getIsMale(), m_friend->getHead(), m_friend->getTitle());
        break;
    }
}

void QOR_NodeChatFriend::onClickRole()
{
    if (m_kind == Channel::Private) {
        if (m_friend && m_onFriend)
            m_onFriend(m_friend);
    } else if (m_onChannel) {
        m_onChannel(m_kind);
    }
}
