/*
 * Shows a role's name with two requests that can be made about that role. Both raise the loading
 * sign and close the popup at once, so the replies are left to other windows. Someone who is
 * already a friend cannot be asked again.
 */
#include "Game/social/chat/QOR_ChatNodeBoard.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/social/chat/ChatIds.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

using namespace chat;

QOR_ChatNodeBoard::QOR_ChatNodeBoard(std::string name, u32 roleId, CompareCallback onCompare)
    : FeatureWindow("res/chat_layer_function.ccbi", Modal::FullScreen), m_name(std::move(name)), m_roleId(roleId),
      m_onCompare(std::move(onCompare))
{
    QOR_BIND(m_pRoleName, m_pBtnAddFriend);
    QOR_TAP(onAddFriendClick, onCompareClick);
    bindClose("onCloseClick");
}

void QOR_ChatNodeBoard::onResetWnd()
{
    m_pRoleName->setText(m_name);
    const QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>();
    m_pBtnAddFriend->setEnabled(!(friends && friends->isFriend(m_roleId)));
}

void QOR_ChatNodeBoard::onAddFriendClick()
{
    QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>();
    // Checked again here, although onResetWnd disables the button for a friend, since the
    // friendship may begin while the popup is open.
    if (friends && friends->isFriend(m_roleId))
        return showMessage(text::AlreadyFriend);
    if (friends && friends->isAlreadySendAdd(m_roleId)) {
        showMessage(text::AlreadyAsked);
        return popWindow();
    }
    showLoading();
    if (friends)
        friends->send_friend_add(m_roleId);
    popWindow();
}

void QOR_ChatNodeBoard::onCompareClick()
{
    showLoading();
    if (m_onCompare)
        m_onCompare(m_roleId);
    popWindow();
}
