/*
 * Paints a friend's row and keeps its unread mark current between full resets. setData and
 * onResetWnd draw the whole row, while chat messages and the read event go to showNewMsg, which
 * asks the chat data again and touches only the mark. Taps are passed on by role id, and a tap on
 * chat first marks the friend's messages as read.
 */
#include "Game/social/friends/QOR_FriendNodeList.h"

#include "Game/social/chat/QOR_ChatDataCenter.h"

QOR_FriendNodeList::QOR_FriendNodeList() : FriendRow("res/friend_node_list")
{
    QOR_BIND(m_pNodeSize, m_pLabelLevel, m_pLabelRoleName, m_pSpriteNewMsg);
    QOR_TAP(onRoleIconClicked, onChatClicked, onDelClicked);
    onReply(chat::msg::Message, &QOR_FriendNodeList::onChatMessage);
    listen(chat::kReadEvent, [this] { showNewMsg(); });
}

void QOR_FriendNodeList::setData(const RefPtr<QOR_FriendData>& data)
{
    m_data = data;
    onResetWnd();
}

void QOR_FriendNodeList::onResetWnd()
{
    // Hidden before the check for a record, so a row whose record was set to null does not keep
    // the mark of the friend before.
    m_pSpriteNewMsg->setVisible(false);
    if (!m_data)
        return;
    showRole(m_data->getIsMale(), m_data->getHead(), m_data->getTitle(), m_data->getLevel(), m_data->getRoleName(),
             m_data->getPower());
    showOnline(m_data->getLogoutTime(), nullptr);
    showNewMsg();
}

void QOR_FriendNodeList::showNewMsg()
{
    m_pSpriteNewMsg->setVisible(m_data && QOR_ChatDataCenter::hasUnreadMsg(m_data->getRoleID()));
}

void QOR_FriendNodeList::onChatMessage(const QOR_ChatData& message)
{
    // Each row hears about each message, so a row for role 9 ignores one from role 7.
    if (m_data && message.getRoleID() == m_data->getRoleID())
        showNewMsg();
}

void QOR_FriendNodeList::onRoleIconClicked()
{
    if (m_data)
        call(&QOR_FriendProcess::roleDetail, m_data->getRoleID());
}

void QOR_FriendNodeList::onChatClicked()
{
    if (!m_data)
        return;
    // Done before the callback, so the chat opens with the messages already marked as read.
    QOR_ChatDataCenter::setMsgReaded(m_data->getRoleID());
    call(&QOR_FriendProcess::chat, m_data->getRoleID());
}

void QOR_FriendNodeList::onDelClicked()
{
    if (m_data)
        call(&QOR_FriendProcess::remove, m_data->getRoleID());
}
