/*
 * Fills one row layout for two kinds of people and turns taps into callbacks. Each setter stores
 * the role id, paints the labels and sets the visibility of the three menu items, so a row can be
 * filled again as the other kind without leftovers. The taps then go through callFor, which stays
 * silent until a role id is known.
 */
#include "Game/social/friends/QOR_FriendNodeAdd.h"

#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/social/friends/FriendIds.h"

QOR_FriendNodeAdd::QOR_FriendNodeAdd() : FriendRow("res/friend_node_unit.ccbi")
{
    // The setters use these pointers without a null check, so they have to be bound before either
    // setter runs.
    QOR_BIND(m_pNodeSize, m_pLabelLevel, m_pLabelRoleName, m_pLabelLogoutTime, m_pNodeMsg, m_pMenuAgree, m_pMenuRefuse,
             m_pMenuAdd);
    QOR_TAP(onRoleIconClicked, onAgreeClicked, onRefuseClicked, onAddClicked);
}

void QOR_FriendNodeAdd::setStrangeFriend(const QOR_StrangeFriend& stranger)
{
    m_roleId = stranger.getRoleID();
    showRole(stranger.getIsMale(), stranger.getHead(), stranger.getTitle(), stranger.getLevel(), stranger.getRoleName(),
             stranger.getPower());
    showOnline(stranger.getLogoutTime(), m_pLabelLogoutTime);
    m_pMenuAdd->setVisible(true);
    // The item stays visible but takes no taps in any state other than kReady.
    m_pMenuAdd->setEnabled(stranger.getAddStatus() == friends::kReady);
    m_pMenuAgree->setVisible(false);
    m_pMenuRefuse->setVisible(false);
}

void QOR_FriendNodeAdd::setAddFriend(const QOR_FriendAddData& request)
{
    m_roleId = request.getRoleID();
    showRole(request.getIsMale(), request.getHead(), request.getTitle(), request.getLevel(), request.getRoleName(),
             request.getPower());
    // The label that shows a stranger's logout time shows the age of the request here. Both times
    // are widened before the subtraction: a stamp of 1060 against a server time of 1000 gives -60,
    // where unsigned 32-bit arithmetic would wrap to 4294967236.
    m_pLabelLogoutTime->setText(NSGameHelper::convertDeltaTime2Data(i64{serverTime()} - i64{request.getTimeStamp()}));
    m_pMenuAdd->setVisible(false);
    m_pMenuAgree->setVisible(true);
    m_pMenuRefuse->setVisible(true);
}

// The argument is a pointer to a member of QOR_FriendProcess, so one check of the role id serves
// the four taps, whichever slot they name.
void QOR_FriendNodeAdd::callFor(QOR_FriendProcess::ByRole QOR_FriendProcess::*callback) const
{
    if (m_roleId != 0)
        call(callback, m_roleId);
}

void QOR_FriendNodeAdd::onRoleIconClicked()
{
    callFor(&QOR_FriendProcess::roleDetail);
}

void QOR_FriendNodeAdd::onAgreeClicked()
{
    callFor(&QOR_FriendProcess::agree);
}

void QOR_FriendNodeAdd::onRefuseClicked()
{
    callFor(&QOR_FriendProcess::refuse);
}

void QOR_FriendNodeAdd::onAddClicked()
{
    callFor(&QOR_FriendProcess::add);
}
