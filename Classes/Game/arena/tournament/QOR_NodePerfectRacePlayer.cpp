/*
 * Shows one fighter's portrait, level, power and name, and asks for that fighter's team on a tap.
 * setData and onFinishedInitialize both end in onResetWnd, which copes with a missing fighter, so
 * the row can exist before its data.
 */
#include "Game/arena/tournament/QOR_NodePerfectRacePlayer.h"

#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

QOR_NodePerfectRacePlayer::QOR_NodePerfectRacePlayer() : QOR_ResWindow("res/monsterrace_node_detail.ccbi")
{
    bindSize("cellSize");
    bindMember("node_enemy", m_nodeEnemy);
    bindMember("node_friend", m_nodeFriend);
    bindMember("roleLevel", m_roleLevel);
    bindMember("ttf_power", m_ttfPower);
    bindMember("ttf_rolename", m_ttfRoleName);
    bindMember("sp_roleicon", m_spRoleIcon);
    bindMember("sp_frame", m_spFrame);
    // Two taps of the layout, on the icon and on the check button, lead to the same handler.
    bindTap("onIconClick", [this] { onCheckClicked(); });
    QOR_TAP(onCheckClicked);
}

RefPtr<QOR_NodePerfectRacePlayer> QOR_NodePerfectRacePlayer::create(RefPtr<QOR_RaceFighter> fighter)
{
    const auto row = make<QOR_NodePerfectRacePlayer>();
    if (row)
        row->setData(std::move(fighter));
    return row;
}

void QOR_NodePerfectRacePlayer::onFinishedInitialize()
{
    m_roleLevel->setOutline(engine::color::Black, 2);
    onResetWnd();
}

void QOR_NodePerfectRacePlayer::setData(RefPtr<QOR_RaceFighter> fighter)
{
    m_fighter = std::move(fighter);
    onResetWnd();
}

void QOR_NodePerfectRacePlayer::onResetWnd()
{
    // Both nodes are hidden before the check for a fighter, so an empty row does not show them
    // either.
    m_nodeEnemy->setVisible(false);
    m_nodeFriend->setVisible(false);
    if (!m_fighter)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // On the player's own row the portrait comes from the local role data, so it follows the
    // current choice and not the one in the list. Sex and title still come from the fighter.
    const bool isOwn = m_fighter->getRoleId() == role.getRoleID();
    NSGameHelper::setRoleIcon(m_spRoleIcon, m_fighter->getIsMale(), isOwn ? role.getHead() : m_fighter->getHead(),
                              m_fighter->getTitle());
    m_ttfPower->setText(std::to_string(m_fighter->getFightPower()));
    m_roleLevel->setText(levelCaption(m_fighter->getRoleLevel()));
    m_ttfRoleName->setText(m_fighter->getRoleName());
}

void QOR_NodePerfectRacePlayer::onCheckClicked()
{
    if (!m_fighter)
        return;
    // The player's own team is not requested; a message appears and no loading mark is raised.
    if (m_fighter->getRoleId() == instance<QOR_RoleData>().getRoleID())
        return showMessage(tournament::text::OwnRole);
    showLoading();
    QOR_FunctionFormation::send_partner_view_other_dtl(m_fighter->getRoleId(), 0);
}
