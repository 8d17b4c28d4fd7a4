/*
 * Lets a high-ranking viewer change another member's title or remove the member. setData stores
 * the two ranks and the target's role, then onResetWnd enables the buttons that those ranks allow.
 * A tap sends the command and shows loading; the reply handlers end it and close the popup only on
 * success. setData has to come before any tap, since the commands use the stored role.
 */
#include "Game/family/members/QOR_NodeFamilyManage.h"

#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

QOR_NodeFamilyManage::QOR_NodeFamilyManage() : FeatureWindow("res/family_member_managent.ccbi", Modal::FullScreen)
{
    // A popup over the list leaves the header as the list has it.
    setSkipTurnOnEnter(true);
    QOR_BIND(m_pVipTitle, m_pAppointedAssist, m_pAppointedAdmin, m_pBtnResign, m_pBtnFire);
    QOR_TAP(OnAssistClicked, onAdminClicked, onOutgoingClicked, onKickClicked);
    bindClose("onCloseClicked");
    onReply(msg::DownReply, &QOR_NodeFamilyManage::onDone);
    onReply(msg::UpReply, &QOR_NodeFamilyManage::onAppointed);
    onReply(msg::KickReply, &QOR_NodeFamilyManage::onDone);
}

void QOR_NodeFamilyManage::setData(int ownTitle, u32 roleId, int targetTitle)
{
    m_ownTitle = ownTitle;
    m_roleId = roleId;
    m_targetTitle = targetTitle;
    onResetWnd();
}

void QOR_NodeFamilyManage::onResetWnd()
{
    const QOR_FunctionFamily& family = controller();
    // Lower numbers rank higher. With viewer 0 and target 3, both appointments are open if a seat
    // is available, resign is off and fire is on. With viewer 1 and target 2, only resign and fire
    // are on.
    m_pAppointedAssist->setEnabled(m_ownTitle == 0 && m_targetTitle > 1 && family.checkAssistAvailable());
    m_pAppointedAdmin->setEnabled(m_ownTitle <= 1 && m_targetTitle > 2 && family.checkAdminAvailable());
    m_pBtnResign->setEnabled(m_ownTitle <= 1 && m_targetTitle <= 2);
    m_pBtnFire->setEnabled(m_ownTitle <= 1);
}

void QOR_NodeFamilyManage::OnAssistClicked()
{
    showLoading();
    QOR_FunctionFamily::cs_family_up(m_roleId, Title::Assistant);
}

void QOR_NodeFamilyManage::onAdminClicked()
{
    showLoading();
    QOR_FunctionFamily::cs_family_up(m_roleId, Title::Admin);
}

void QOR_NodeFamilyManage::onOutgoingClicked()
{
    showLoading();
    QOR_FunctionFamily::cs_family_down(m_roleId);
}

void QOR_NodeFamilyManage::onKickClicked()
{
    // Looked up at the tap for the name in the question; a member no longer in the family gets no
    // dialog.
    const QOR_FamilyMemberData* target = controller().getFamilyInfo().getMemberData(m_roleId);
    if (!target)
        return;
    // The confirmation outlives this popup if a push closes it meanwhile, so it holds only the role.
    showMessage(text::KickTitle, fillMsg(text::KickBody, target->getRoleName()), text::KickConfirm, text::KickCancel,
                [roleId = m_roleId] {
                    showLoading();
                    QOR_FunctionFamily::cs_family_kick(roleId);
                });
}

// Serves demotion and removal alike. A failure leaves the popup open for another try.
void QOR_NodeFamilyManage::onDone(const TitleReply& reply)
{
    removeLoading();
    if (reply.result != TitleResult::Done)
        return;
    showMessage(text::TitleChanged);
    popWindow();
}

void QOR_NodeFamilyManage::onAppointed(const TitleReply& reply)
{
    removeLoading();
    if (reply.result == TitleResult::Done)
        popWindow();
}
