/*
 * Paints a friend's row from a shared record and reports taps on the role and on the fight button.
 * setData stores the record and calls onResetWnd, which can run again later to show what the
 * record holds by then.
 */
#include "Game/social/friends/QOR_FriendNodeChanllenge.h"

QOR_FriendNodeChanllenge::QOR_FriendNodeChanllenge() : FriendRow("res/friend_node_battle.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLabelLevel, m_pLabelRoleName, m_pBtnChanllenge);
    QOR_TAP(onRoleInfoClicked, onChanllengeClicked);
}

void QOR_FriendNodeChanllenge::setData(const RefPtr<QOR_FriendData>& data)
{
    m_data = data;
    onResetWnd();
}

void QOR_FriendNodeChanllenge::onResetWnd()
{
    if (!m_data)
        return;
    showRole(m_data->getIsMale(), m_data->getHead(), m_data->getTitle(), m_data->getLevel(), m_data->getRoleName(),
             m_data->getPower());
    // This layout binds no label for the logout time, hence the null.
    showOnline(m_data->getLogoutTime(), nullptr);
    m_pBtnChanllenge->setEnabled(!m_data->getChanllenged());
}

void QOR_FriendNodeChanllenge::onRoleInfoClicked()
{
    if (m_data)
        call(&QOR_FriendProcess::roleDetail, m_data->getRoleID());
}

void QOR_FriendNodeChanllenge::onChanllengeClicked()
{
    // This slot takes a name besides the role id, so it is called directly and needs its own
    // checks. Calling an empty std::function would throw.
    if (m_data && callbacks() && callbacks()->challenge)
        callbacks()->challenge(m_data->getRoleID(), m_data->getRoleName());
}
