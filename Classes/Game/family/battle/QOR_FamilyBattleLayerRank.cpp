/*
 * Builds the score table of a guild battle and draws its rows. On initialisation the window merges
 * both sides' roles into one sorted copy and hands it to the table source, whose callback turns an
 * entry into a row with its rank and family flag. The row widget keeps what setData gives it and
 * paints itself in onResetWnd. The notice bar is hidden when the window enters and restored when
 * it exits.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerRank.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

namespace {

constexpr Color kOwnFamily{0, 255, 255};
constexpr Color kRivals{255, 236, 139};

} // namespace

QOR_FamilyBattleLayerRank::QOR_FamilyBattleLayerRank()
    : FeatureWindow("res/family_layer_battle_rank.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pSpritePanel, m_pNodeContainer);
    bindClose("onMenuClose");
}

RefList<QOR_FamilyBattleRole> QOR_FamilyBattleLayerRank::rankList(const RefList<QOR_FamilyBattleRole>& own,
                                                                  const RefList<QOR_FamilyBattleRole>& rivals)
{
    // Works on a copy, so the sort leaves the caller's lists in their order.
    RefList<QOR_FamilyBattleRole> ranked = own;
    ranked.insert(ranked.end(), rivals.begin(), rivals.end());
    // The sort is not stable, so ties have no fixed order, and equal scores still get different
    // ranks.
    std::ranges::sort(ranked, std::less{}, &QOR_FamilyBattleRole::getScore);
    return ranked;
}

bool QOR_FamilyBattleLayerRank::isInFamily(const std::string& name) const
{
    const auto own = controller().getBattleInfo().getSelfRoleInfo();
    // A linear search by name over the own side, repeated for each row that is built.
    return std::ranges::any_of(own, [&](const auto& role) { return role->getName() == name; });
}

void QOR_FamilyBattleLayerRank::onFinishedInitialize()
{
    const Size cell = QOR_FamilyBattleNodeRank::getNodeSize();
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get());
    const QOR_FamilyBattleInfo& info = controller().getBattleInfo();
    m_ranked = rankList(info.getSelfRoleInfo(), info.getOppoRoleInfo());
    m_source.setUnitSize(cell);
    m_source.setRows(m_ranked);
    m_source.setCreateUnit([this, cell](const RefPtr<QOR_FamilyBattleRole>& role, int index) -> RefPtr<Node> {
        const auto line = make<QOR_FamilyBattleNodeRank>();
        if (!line)
            return make<Node>();
        // Rows run from the lowest score up, so the rank counts back from the end: of 5 roles,
        // index 4 gets rank 1 and index 0 gets rank 5.
        line->setData(role, int(m_ranked.size()) - index, role->getName() == instance<QOR_RoleData>().getRoleName(),
                      isInFamily(role->getName()));
        line->setPosition({cell.width / 2, cell.height / 2});
        return line;
    });
    m_table = addTableView(*m_pNodeContainer, m_source);
}

QOR_FamilyBattleNodeRank::QOR_FamilyBattleNodeRank() : QOR_ResWindow("res/family_node_battle_rank.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pNodeNormal, m_pNodeSelf, m_pLabelRank, m_pLabelName, m_pLabelScore);
    bindSize();
}

bool QOR_FamilyBattleNodeRank::setData(const RefPtr<QOR_FamilyBattleRole>& role, int rank, bool isSelf, bool ownFamily)
{
    m_role = role;
    m_rank = rank;
    m_isSelf = isSelf;
    m_ownFamily = ownFamily;
    onResetWnd();
    return true;
}

void QOR_FamilyBattleNodeRank::onResetWnd()
{
    // A reset that comes before setData has no role to read and leaves the layout as it is.
    if (!m_role)
        return;
    m_pLabelScore->setText(std::to_string(m_role->getScore()));
    m_pLabelName->setText(m_role->getName());
    m_pLabelRank->setText(std::to_string(m_rank));
    m_pNodeSelf->setVisible(m_isSelf);
    m_pNodeNormal->setVisible(!m_isSelf);
    const Color color = m_ownFamily ? kOwnFamily : kRivals;
    m_pLabelName->setTextColor(color);
    m_pLabelScore->setTextColor(color);
}

void QOR_FamilyBattleLayerRank::onEnter()
{
    FeatureWindow::onEnter();
    m_noticeBar.hide();
}

void QOR_FamilyBattleLayerRank::onExit()
{
    // Undoes onEnter in reverse: the bar comes back before the base class leaves.
    m_noticeBar.restore();
    FeatureWindow::onExit();
}
