/*
 * Draws one row of the family list, either a member or a join request, and sends the commands
 * behind its buttons. setData stores the record, the mode and the viewer's rank, and onResetWnd
 * passes them to showMember or showRequest. The controller must be set first, because drawing a
 * member already reads the family through it. Leaving and stepping down go through a confirmation,
 * while answering a request is sent at once. The results are handled by the list window, not by
 * the row.
 */
#include "Game/family/members/QOR_NodeFamilyMember.h"

#include "Engine/scene/Scenes.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/members/QOR_NodeFamilyManage.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

using namespace guild;

namespace {

/// A dialog's confirmation holds only what it needs, since the row can be gone by the time it is tapped.
void confirm(TextId title, TextId body, TextId yes, QOR_FunctionFamily* family,
             std::function<void(QOR_FunctionFamily&)> act)
{
    // The controller is held weakly: if it is gone when the dialog is confirmed, no loading starts
    // and nothing is sent.
    QOR_ResWindow::showMessage(title, body, yes, text::Cancel,
                               [owner = engine::Weak<QOR_FunctionFamily>(family), act = std::move(act)] {
                                   if (QOR_FunctionFamily* live = owner.get()) {
                                       QOR_ResWindow::showLoading();
                                       act(*live);
                                   }
                               });
}

} // namespace

QOR_NodeFamilyMember::QOR_NodeFamilyMember() : QOR_ResWindow("res/family_member_node.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pSpriteIcon, m_pLableName, m_pLableTitle, m_pLableLv, m_pLablePrower, m_pLableLastTime,
             m_pBtnAddFriend, m_pBtnManager, m_pBtnResign, m_pBtnExit, m_pBtnAgree, m_pBtnRefuse, m_pNodeManage,
             m_pNodeSelf, m_pNodeOther, m_pNodeRequest);
    bindSize();
    QOR_TAP(onAddFriendClicked, onSetTitleClicked, onResignClicked, onExitClicked, onAgreeClicked, onRefuseClicked);
}

Size QOR_NodeFamilyMember::getNodeSize()
{
    return nodeSizeOf<QOR_NodeFamilyMember>();
}

void QOR_NodeFamilyMember::setData(const RefPtr<QOR_FamilyMemberData>& member, int mode, int ownTitle)
{
    m_member = member;
    m_mode = mode;
    m_ownTitle = ownTitle;
    onResetWnd();
}

void QOR_NodeFamilyMember::setData(const RefPtr<QOR_FamilyRequestData>& request, int mode, int ownTitle)
{
    m_request = request;
    m_mode = mode;
    m_ownTitle = ownTitle;
    onResetWnd();
}

void QOR_NodeFamilyMember::onResetWnd()
{
    // One layout serves both kinds of row, so both parts are hidden first. A row without a record
    // for its mode shows neither.
    m_pNodeManage->setVisible(false);
    m_pNodeRequest->setVisible(false);
    if (m_mode == kMembers && m_member)
        showMember(*m_member);
    else if (m_mode == kRequests && m_request)
        showRequest(*m_request);
}

void QOR_NodeFamilyMember::showMember(const QOR_FamilyMemberData& member)
{
    m_pNodeManage->setVisible(true);
    NSGameHelper::setRoleIcon(m_pSpriteIcon.get(), member.getIsMale() != 0, member.getRoleHead(),
                              member.getRoleTitle());
    m_pLableName->setText(member.getRoleName());
    m_pLableTitle->setText(QOR_FamilyMessage().getTitle(member.getFamilyTitle()));
    m_pLableLv->setText(std::to_string(member.getRoleLv()));
    m_pLablePrower->setText(std::to_string(member.getPower()));
    // The clock is widened to i64 before the subtraction, so the difference is not taken in 32
    // bits.
    m_pLableLastTime->setText(member.getIsOnline() != 0
                                  ? QOR_FamilyMessage().getLan(2)
                                  : NSGameHelper::convertDeltaTime2Data(i64{serverTime()} - member.getLastLogouTime()));

    const bool own = member.getRoleID() == instance<QOR_RoleData>().getRoleID();
    m_pNodeSelf->setVisible(own);
    m_pNodeOther->setVisible(!own);
    if (own) {
        // Without a controller the member counts as not alone.
        const bool alone = m_family && m_family->getFamilyInfo().getMemberList().size() == 1;
        // Resign and exit exclude each other. A leader, rank 0, among five members sees only
        // resign; as the last member the leader sees only exit. A viewer of rank 2 sees only exit
        // in both cases.
        m_pBtnResign->setVisible(m_ownTitle == 0 && !alone);
        m_pBtnExit->setVisible(m_ownTitle != 0 || alone);
    } else {
        // Only ranks 0 and 1 manage others, and only those below them: viewer 1 gets the button
        // for members of rank 2 and 3, not for 0 or 1.
        m_pBtnManager->setVisible(m_ownTitle <= 1 && m_ownTitle < member.getFamilyTitle());
    }
}

void QOR_NodeFamilyMember::showRequest(const QOR_FamilyRequestData& request)
{
    m_pNodeRequest->setVisible(true);
    m_pLableLastTime->setText("");
    NSGameHelper::setRoleIcon(m_pSpriteIcon.get(), request.getIsMale() != 0, request.getRoleHead(),
                              request.getRoleTitle());
    m_pLableName->setText(request.getRoleName());
    m_pLableTitle->setVisible(false);
    m_pLableLv->setText(std::to_string(request.getRoleLv()));
    m_pLablePrower->setText(std::to_string(request.getPower()));
    // Replaces the visibility set above: ranks 0 to 2 see the request part, while rank 3 sees the
    // row without it.
    m_pNodeRequest->setVisible(m_ownTitle < 3);
}

void QOR_NodeFamilyMember::onAddFriendClicked()
{
    // Needs the friend feature as well as a member; without either the tap does nothing and no
    // loading starts.
    QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>();
    if (!m_member || !friends)
        return;
    showLoading();
    friends->send_friend_add(m_member->getRoleID());
}

void QOR_NodeFamilyMember::onSetTitleClicked()
{
    // Repeats the rank test of showMember, so a tap does nothing unless the viewer outranks the
    // member.
    if (!m_member || !m_family || m_ownTitle >= m_member->getFamilyTitle())
        return;
    const auto popup = m_family->makeWindow<QOR_NodeFamilyManage>();
    if (!popup)
        return;
    // The popup gets its ranks and role before it is shown. Without a main scene it is added
    // straight to the running scene, and with no scene at all it is dropped.
    popup->setData(m_ownTitle, m_member->getRoleID(), m_member->getFamilyTitle());
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushDetailWindow(popup);
    else if (engine::Scene* running = engine::scenes::running())
        running->addChild(popup);
}

void QOR_NodeFamilyMember::onResignClicked()
{
    if (!m_family || !m_member)
        return;
    // Stepping down is a demotion of the viewer's own role. The id is copied because the dialog
    // can outlast this row.
    const u32 self = m_member->getRoleID();
    confirm(text::ResignTitle, text::ResignBody, text::ResignConfirm, m_family,
            [self](QOR_FunctionFamily&) { QOR_FunctionFamily::cs_family_down(self); });
}

void QOR_NodeFamilyMember::onExitClicked()
{
    if (!m_family || !m_member)
        return;
    // The rank changes only the wording: disbanding and leaving both send cs_family_leave.
    const bool leader = m_member->getFamilyTitle() == 0;
    confirm(leader ? text::DisbandTitle : text::LeaveTitle, leader ? text::DisbandBody : text::LeaveBody,
            leader ? text::DisbandConfirm : text::LeaveConfirm, m_family,
            [](QOR_FunctionFamily&) { QOR_FunctionFamily::cs_family_leave(); });
}

// Guards both answers. The callers use m_family and m_request unchecked, which holds only because
// true is returned after both were tested.
bool QOR_NodeFamilyMember::answer(Button& pressed)
{
    if (m_ownTitle > 2) {
        showMessage(QOR_FamilyMessage::lanText(5));
        return false;
    }
    if (!m_family || !m_request)
        return false;
    // Stops a second tap from sending the same answer twice. The list's reply handlers rebuild the
    // rows, whether the answer succeeded or not.
    pressed.setEnabled(false);
    showLoading();
    return true;
}

void QOR_NodeFamilyMember::onAgreeClicked()
{
    if (answer(*m_pBtnAgree))
        m_family->cs_family_agree_join(m_request->getRoleID());
}

void QOR_NodeFamilyMember::onRefuseClicked()
{
    if (answer(*m_pBtnRefuse))
        m_family->cs_family_refuse_join(m_request->getRoleID());
}
