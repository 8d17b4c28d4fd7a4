/*
 * Paints a friend's row with two energy buttons and passes the taps on by role id. The row decides
 * nothing about energy itself: it reads the two states from the record at each reset and leaves
 * the record unchanged on a tap.
 */
#include "Game/social/friends/QOR_FriendNodeEnergy.h"

#include "Game/social/friends/FriendIds.h"

QOR_FriendNodeEnergy::QOR_FriendNodeEnergy() : FriendRow("res/friend_node_energy.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLabelNumber, m_pLabelName, m_pLabelLogoutTime, m_pMenuDrawEnergy, m_pMenuGivenEnergy);
    QOR_TAP(onRoleIconClicked, onDrawEnergyClicked, onGivenEnergyClicked);
}

void QOR_FriendNodeEnergy::setData(const RefPtr<QOR_FriendData>& data)
{
    m_data = data;
    onResetWnd();
}

void QOR_FriendNodeEnergy::onResetWnd()
{
    // A reset can come before setData. With no record the labels and buttons keep what they
    // showed.
    if (!m_data)
        return;
    showRole(m_data->getIsMale(), m_data->getHead(), m_data->getTitle(), m_data->getLevel(), m_data->getRoleName(),
             m_data->getPower());
    showOnline(m_data->getLogoutTime(), m_pLabelLogoutTime);
    // The two states are independent: with drawing at kReady and giving at another value, the
    // first button works and the second is disabled.
    m_pMenuDrawEnergy->setEnabled(m_data->getDrawEnergy() == friends::kReady);
    m_pMenuGivenEnergy->setEnabled(m_data->getGivenEnergy() == friends::kReady);
}

void QOR_FriendNodeEnergy::onRoleIconClicked()
{
    if (m_data)
        call(&QOR_FriendProcess::roleDetail, m_data->getRoleID());
}

void QOR_FriendNodeEnergy::onDrawEnergyClicked()
{
    if (m_data)
        call(&QOR_FriendProcess::drawEnergy, m_data->getRoleID());
}

void QOR_FriendNodeEnergy::onGivenEnergyClicked()
{
    if (m_data)
        call(&QOR_FriendProcess::giveEnergy, m_data->getRoleID());
}
