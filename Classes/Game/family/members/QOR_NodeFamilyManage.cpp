#include "Game/family/members/QOR_NodeFamilyManage.h"

#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

QOR_NodeFamilyManage::QOR_NodeFamilyManage()
    : QOR_FunctionWindowOf("res/family_member_managent.ccbi", Modal::FullScreen)
{
    // A popup over the list leaves the header as the list has it.
    setSkipTurnOnEnter(true);
    QOR_BIND(m_pVipTitle, m_pAppointedAssist, m_pAppointedAdmin, m_pBtnResign, m_pBtnFire);
    QOR_TAP(OnAssistClicked, onAdminClicked, onOutgoingClicked, onKickClicked);
    bindClose("onCloseClicked");
    msgRegister(msg::DownReply, msg::UpReply, msg::KickReply);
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
    const QOR_FunctionFamily* family = controller();
    if (!family)
        return;
    m_pAppointedAssist->setEnabled(m_ownTitle == 0 && m_targetTitle > 1 && family->checkAssistAvailable());
    m_pAppointedAdmin->setEnabled(m_ownTitle <= 1 && m_targetTitle > 2 && family->checkAdminAvailable());
    m_pBtnResign->setEnabled(m_ownTitle <= 1 && m_targetTitle <= 2);
    m_pBtnFire->setEnabled(m_ownTitle <= 1);
}

void QOR_NodeFamilyManage::OnAssistClicked()
{
    if (!controller())
        return;
    showLoading();
    QOR_FunctionFamily::cs_family_up(m_roleId, Title::Assistant);
}

void QOR_NodeFamilyManage::onAdminClicked()
{
    if (!controller())
        return;
    showLoading();
    QOR_FunctionFamily::cs_family_up(m_roleId, Title::Admin);
}

void QOR_NodeFamilyManage::onOutgoingClicked()
{
    if (!controller())
        return;
    showLoading();
    QOR_FunctionFamily::cs_family_down(m_roleId);
}

void QOR_NodeFamilyManage::onKickClicked()
{
    QOR_FunctionFamily* family = controller();
    const QOR_FamilyMemberData* target = family ? family->getFamilyInfo().getMemberData(m_roleId) : nullptr;
    if (!target)
        return;
    // The confirmation outlives this popup if a push closes it meanwhile, so it holds only the role.
    showMessage(text::KickTitle, fillMsg(text::KickBody, target->getRoleName()), text::KickConfirm, text::KickCancel,
                [roleId = m_roleId] {
                    showLoading();
                    QOR_FunctionFamily::cs_family_kick(roleId);
                });
}

void QOR_NodeFamilyManage::onMsgDeliver(MessageId, QOR_MsgBuffer& buffer)
{
    removeLoading();
    if (buffer.next<u8>() != 0)
        return;
    showMessage(text::TitleChanged);
    popWindow();
}
