/*
 * Draws one ladder row and passes its taps to the callbacks set by the window. create builds the
 * cell, settles whether the tutorial may use it and hands it the row, which fills the layout
 * through onResetWnd. The callbacks are set after that, so a tap without one, or a fight or
 * comparison without a row, calls nothing.
 */
#include "Game/arena/ladder/QOR_PvpRankNode.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

QOR_PvpRankNode::QOR_PvpRankNode() : QOR_ResWindow("res/arena_node_pvpunit.ccbi")
{
    QOR_BIND(m_pScale9SpriteBG, m_pNodeRank4to10, m_pNodeRankAfter10, m_pLabelRoleRank, m_pSpriteIcon, m_pLabelLevel,
             m_pLabelRoleName, m_pLabelFightPower, m_pNodeBattle, m_pNodeSelf, m_pBtnFight);
    bindMembers("m_pNodeRank{}", m_medals);
    bindSize();
    QOR_TAP(onFightClicked, onAdjustFormationClicked, onCompareClick);
}

RefPtr<QOR_PvpRankNode> QOR_PvpRankNode::create(RefPtr<QOR_RankPvpData> row, bool isTutorialTarget)
{
    const auto cell = make<QOR_PvpRankNode>();
    if (!cell)
        return nullptr;
    if (!isTutorialTarget)
        cell->ignoreTutorialNodes();
    cell->SetDataPvpData(std::move(row));
    return cell;
}

void QOR_PvpRankNode::SetDataPvpData(RefPtr<QOR_RankPvpData> row)
{
    m_row = std::move(row);
    onResetWnd();
}

void QOR_PvpRankNode::onResetWnd()
{
    if (!m_row)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // The own head and title come from the role data, so the row shows them as they are now even
    // if the ladder was read earlier.
    const bool isOwn = m_row->getRoleID() == role.getRoleID();
    NSGameHelper::setRoleIcon(m_pSpriteIcon, m_row->getIsMale(), isOwn ? role.getHead() : m_row->getHead(),
                              isOwn ? role.getTitle() : m_row->getRoleTitle());
    m_pLabelLevel->setText(levelCaption(m_row->getRoleLevel()));
    m_pLabelRoleName->setText(m_row->getRoleName());
    m_pLabelFightPower->setText(std::to_string(m_row->getRoleFightPower()));
    m_pNodeBattle->setVisible(m_row->getCanFight());
    m_pBtnFight->setVisible(!isOwn);
    m_pNodeSelf->setVisible(isOwn);
    showRank(m_row->getRoleRank());
}

void QOR_PvpRankNode::showRank(u16 rank)
{
    const bool isTopTen = rank <= 10;
    // Only the top ten change the background; other cells keep the layout's own.
    if (isTopTen)
        m_pScale9SpriteBG->setPicture("xin_diban_jjc.png");
    m_pLabelRoleRank->setText(std::to_string(rank));
    // Rank 2 shows the second medal alone, rank 7 the node for 4 to 10 and rank 11 the one after
    // 10; rank 0 shows none of them.
    for (u16 place = 1; const RefPtr<Node>& medal : m_medals)
        medal->setVisible(rank == place++);
    m_pNodeRank4to10->setVisible(isTopTen && rank > m_medals.size());
    m_pNodeRankAfter10->setVisible(!isTopTen);
}

void QOR_PvpRankNode::onFightClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (m_onFight && m_row)
        m_onFight(*m_row);
}

void QOR_PvpRankNode::onAdjustFormationClicked()
{
    if (m_onFormation)
        m_onFormation();
}

void QOR_PvpRankNode::onCompareClick()
{
    if (m_onCompare && m_row)
        m_onCompare(m_row->getRoleID());
}
