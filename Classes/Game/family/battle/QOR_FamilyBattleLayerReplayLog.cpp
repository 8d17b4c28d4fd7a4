/*
 * Fills a table with the battle log that the family controller holds and lets the player ask for a
 * replay of a row's fight. The rows are made by the source's callback, which looks up whether the
 * attacker is on the own side. The initial offset then depends on the number of logs and the cell
 * height.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerReplayLog.h"

#include "Game/core/helper/Fitting.h"
#include "Game/family/battle/QOR_FamilyBattleNodeAttack.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

namespace {

constexpr float kLineShift = 100;

} // namespace

QOR_FamilyBattleLayerReplayLog::QOR_FamilyBattleLayerReplayLog()
    : FeatureWindow("res/family_layer_battle_replayLog.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pSpritePanel, m_pNodeContainer);
    bindClose("onMenuClose");
}

bool QOR_FamilyBattleLayerReplayLog::isInFamily(const std::string& name) const
{
    const auto own = controller().getBattleInfo().getSelfRoleInfo();
    return std::ranges::any_of(own, [&](const auto& role) { return role->getName() == name; });
}

void QOR_FamilyBattleLayerReplayLog::onFinishedInitialize()
{
    const Size cell = QOR_FamilyBattleNodeAttack::getNodeSize();
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get());
    m_source.setUnitSize(cell);
    m_source.setRows(controller().getBattleLogList());
    m_source.setCreateUnit([this, cell](const RefPtr<QOR_FamilyBattleLog>& log, int) -> RefPtr<Node> {
        const auto line = make<QOR_FamilyBattleNodeAttack>();
        if (!line)
            return make<Node>();
        // The attacker's name is passed on only if it belongs to the own side; otherwise the row
        // gets an empty name.
        line->setData(log, isInFamily(log->getAttackName()) ? log->getAttackName() : std::string());
        line->turnLeft();
        // Captures nothing, so the request depends on neither the row nor this window.
        line->setReplayProcessCB([](u64 replayId) {
            showLoading();
            QOR_FunctionFamily::cs_family_battle_replay(replayId);
        });
        line->setPosition({cell.width / 2 + kLineShift, cell.height / 2});
        return line;
    });
    m_table = addTableView(*m_pNodeContainer, m_source);
    const float height = m_pNodeContainer->size().height;
    // Aligns the top of the last row with the top of the view: with a height of 600 and cells of
    // 100, 10 logs give -400 and 3 logs give 300.
    m_table->setOffset({0, height - cell.height * float(controller().getBattleLogList().size())});
}

void QOR_FamilyBattleLayerReplayLog::onEnter()
{
    FeatureWindow::onEnter();
    m_noticeBar.hide();
}

void QOR_FamilyBattleLayerReplayLog::onExit()
{
    m_noticeBar.restore();
    FeatureWindow::onExit();
}
