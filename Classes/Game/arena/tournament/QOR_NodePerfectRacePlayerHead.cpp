/*
 * Shows a finalist's portrait and name and, where taps are allowed, asks for that player's team.
 * setData stores the finalist and redraws; setTappable works on the menu alone and can be called
 * before or after it.
 */
#include "Game/arena/tournament/QOR_NodePerfectRacePlayerHead.h"

#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

QOR_NodePerfectRacePlayerHead::QOR_NodePerfectRacePlayerHead() : QOR_ResWindow("res/role_node_icon.ccbi")
{
    bindMember("sp_roleicon", m_spRoleIcon);
    bindMember("label_rolename", m_labelRoleName);
    QOR_BIND(m_pMenu);
    QOR_TAP(onIconClicked);
}

RefPtr<QOR_NodePerfectRacePlayerHead> QOR_NodePerfectRacePlayerHead::create(RefPtr<QOR_RacePos> finalist)
{
    const auto head = make<QOR_NodePerfectRacePlayerHead>();
    if (head)
        head->setData(std::move(finalist));
    return head;
}

void QOR_NodePerfectRacePlayerHead::setData(RefPtr<QOR_RacePos> finalist)
{
    m_finalist = std::move(finalist);
    onResetWnd();
}

void QOR_NodePerfectRacePlayerHead::setTappable(bool tappable)
{
    // The tap goes through this menu, so hiding it turns the tap off while portrait and name stay
    // visible.
    m_pMenu->setVisible(tappable);
}

void QOR_NodePerfectRacePlayerHead::onResetWnd()
{
    if (!m_finalist)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // For the player's own head the portrait comes from the local role data and may be newer than
    // the one in the finalist's entry.
    const bool isOwn = m_finalist->getRoleId() == role.getRoleID();
    NSGameHelper::setRoleIcon(m_spRoleIcon, m_finalist->getIsMale(), isOwn ? role.getHead() : m_finalist->getHead(),
                              m_finalist->getTitle());
    m_labelRoleName->setText(m_finalist->getRoleName());
}

void QOR_NodePerfectRacePlayerHead::onIconClicked()
{
    if (!m_finalist)
        return;
    // The own role gets a message in place of a request, so this check has to come before the
    // loading mark.
    if (m_finalist->getRoleId() == instance<QOR_RoleData>().getRoleID())
        return showMessage(tournament::text::OwnRole);
    showLoading();
    QOR_FunctionFormation::send_partner_view_other_dtl(m_finalist->getRoleId(), 0);
}
