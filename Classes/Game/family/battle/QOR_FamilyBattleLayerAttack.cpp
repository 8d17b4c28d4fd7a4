/*
 * Shows one participant's figures and fights, and sends the all-in against a rival. setData stores
 * the record and onResetWnd redraws the panel from it, so the reply handlers bring the record up
 * to date where needed and call onResetWnd again. The attack button depends on the side, the
 * cool-down and the participant's energy. While the cool-down runs, a timer rewrites the time
 * left, and at zero the button's state is worked out anew.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerAttack.h"

#include "Game/core/net/Requests.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/family/battle/BattleIds.h"
#include "Game/family/battle/QOR_FamilyBattleNodeAttack.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <fmt/format.h>

using namespace guild;

QOR_FamilyBattleLayerAttack::QOR_FamilyBattleLayerAttack()
    : FeatureWindow("res/familyBattle_panel_attack.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pScaleBk, m_pScaleTitle, m_pSpriteInner, m_pLabelTitle, m_pMenuClose, m_pNodeContainer,
             m_pLabelBattleRoleName, m_pLabelAction, m_pLabelEnergyGet, m_pLabelEnergyOwner, m_pNodeBattleDisplayLeft,
             m_pBtnAttack, m_pLabelTimeLeft, m_pSpriteSelfIcon, m_pSpriteOppoIcon, m_pLabelTips);
    QOR_TAP(onCommitClicked);
    bindClose("onCloseClick");
    using Self = QOR_FamilyBattleLayerAttack;
    onReply(msg::BattleRoleChanged, &Self::onRoleChanged);
    onReply(msg::BattleAllinReply, &Self::onAllIn);
}

void QOR_FamilyBattleLayerAttack::onFinishedInitialize()
{
    const Size cell = QOR_FamilyBattleNodeAttack::getNodeSize();
    m_source.setUnitSize(cell);
    m_source.setRows(m_logs);
    m_source.setCreateUnit([this, cell](const RefPtr<QOR_FamilyBattleLog>& log, int) -> RefPtr<Node> {
        const auto line = make<QOR_FamilyBattleNodeAttack>();
        // An empty node keeps the row in place when its line cannot be made.
        if (!line)
            return make<Node>();
        line->setData(log, m_role ? m_role->getName() : std::string());
        line->setPosition({cell.width / 2, cell.height / 2});
        return line;
    });
    m_table = addTableView(*m_pNodeContainer, m_source, TableView::FillOrder::TopDown);
}

void QOR_FamilyBattleLayerAttack::setData(const RefPtr<QOR_FamilyBattleRole>& role)
{
    m_role = role;
    onResetWnd();
    // Comes after onResetWnd, which refills m_logs: the offset is counted from the new number of
    // rows, so five fights give five row heights.
    if (m_table)
        m_table->setOffset({0, m_source.getUnitSize().height * float(m_logs.size())});
}

bool QOR_FamilyBattleLayerAttack::isOpponent() const
{
    return m_role && m_role->getFamilyId() != controller().getFamilyInfo().getFamilyID();
}

bool QOR_FamilyBattleLayerAttack::isHide() const
{
    // The player's own family is shown even when not unveiled; without a record there is nothing
    // to show.
    return !m_role || (m_role->getUnveiled() == 0 && isOpponent());
}

i64 QOR_FamilyBattleLayerAttack::coolDownLeft() const
{
    // Both stamps are widened to signed 64 bits first, so a moment already past gives a negative
    // number instead of wrapping round.
    return i64{controller().getBattleInfo().getNextValidBattleStamp()} - i64{serverTime()};
}

void QOR_FamilyBattleLayerAttack::onResetWnd()
{
    if (!m_role)
        return;
    const QOR_FamilyBattleRole& role = *m_role;
    m_pLabelAction->setText(std::to_string(role.getActionAbility()));
    m_pLabelEnergyGet->setText(std::to_string(role.getEnergyGet()));
    m_pLabelEnergyOwner->setText(std::to_string(role.getEnergyOwner()));
    const bool opponent = isOpponent();
    const bool known = role.getUnveiled() != 0 || !opponent;
    m_pLabelBattleRoleName->setText(known ? role.getName() : NSGameHelper::getMsg(familybattle::text::Unknown));
    m_pLabelTips->setVisible(!known);
    m_logs = isHide() ? RefList<QOR_FamilyBattleLog>{} : role.getBattleLog();
    if (m_table)
        m_table->reload();
    m_pSpriteOppoIcon->setVisible(opponent);
    m_pSpriteSelfIcon->setVisible(!opponent);
    updateAttackStatus();
}

void QOR_FamilyBattleLayerAttack::updateAttackStatus()
{
    const bool opponent = isOpponent();
    const i64 left = coolDownLeft();
    // A participant whose energy is 0 cannot be attacked, even when the cool-down is over.
    const bool enabled = opponent && left <= 0 && m_role && m_role->getEnergyOwner() != 0;
    m_pBtnAttack->setVisible(opponent);
    m_pBtnAttack->setEnabled(enabled);
    m_pLabelTimeLeft->setVisible(opponent && !enabled && left > 0);
    if (left > 0) {
        formatTime();
        startTimer(&QOR_FamilyBattleLayerAttack::updateTime, Timing::every(familybattle::kTickSeconds));
    } else {
        stopTimer(&QOR_FamilyBattleLayerAttack::updateTime);
    }
}

void QOR_FamilyBattleLayerAttack::formatTime()
{
    const i64 left = coolDownLeft();
    const i64 shown = std::max<i64>(left, 0);
    // 125 seconds left reads 02:05; a cool-down already over reads 00:00.
    m_pLabelTimeLeft->setText(fmt::format("{:02}:{:02}", shown / 60 % 60, shown % 60));
    // updateAttackStatus calls formatTime only while time is left, so the two do not keep calling
    // each other.
    if (left <= 0) {
        stopTimer(&QOR_FamilyBattleLayerAttack::updateTime);
        updateAttackStatus();
    }
}

void QOR_FamilyBattleLayerAttack::updateTime()
{
    formatTime();
}

void QOR_FamilyBattleLayerAttack::onCommitClicked()
{
    // A player in neither list has no action to spend.
    const QOR_FamilyBattleRole* self = controller().getSelfBattleInfo();
    if (!self || self->getActionAbility() == 0 || !m_role)
        return showMessage(familybattle::text::NoAction);
    // Blocks the screen until the reply; the fight window's onAllIn takes the block away and plays
    // the replay, while this panel's onAllIn just redraws.
    showLoading();
    QOR_FunctionFamily::cs_family_battle_allin(m_role->getRoleId());
}

void QOR_FamilyBattleLayerAttack::onPressReplay(u64 replayId)
{
    showLoading();
    QOR_FunctionFamily::cs_family_battle_replay(replayId);
}

void QOR_FamilyBattleLayerAttack::onRoleChanged(QOR_MsgBuffer& reply)
{
    const auto changed = reply.next<RefPtr<QOR_FamilyBattleRole>>();
    // The message goes out for whichever participant changed, so other ids are passed over.
    if (!m_role || changed->getRoleId() != m_role->getRoleId())
        return;
    // The controller updates its own record; this one may be a record that a newer battle info replaced.
    if (QOR_FamilyBattleRole* current = controller().getBattleInfo().findRole(m_role->getRoleId());
        current != m_role.get())
        m_role->copy(*changed);
    onResetWnd();
}

void QOR_FamilyBattleLayerAttack::onAllIn()
{
    onResetWnd();
}

void QOR_FamilyBattleLayerAttack::onExit()
{
    // The header is hidden after the base has run, so it ends up hidden whatever the base did with
    // it.
    FeatureWindow::onExit();
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->setRoleHeaderVisble(false);
}
