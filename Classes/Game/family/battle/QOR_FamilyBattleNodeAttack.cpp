/*
 * Shows one logged guild battle fight as rich text and starts its replay. setData stores the log
 * entry and the member's name, then onResetWnd builds the text through describe. A replay tap
 * passes the entry's replay id to the callback if one is set, otherwise to the enclosing attack
 * panel.
 */
#include "Game/family/battle/QOR_FamilyBattleNodeAttack.h"

#include "Game/core/widgets/QOR_RichText.h"
#include "Game/family/battle/BattleIds.h"
#include "Game/family/battle/QOR_FamilyBattleLayerAttack.h"

using namespace familybattle;

namespace {

constexpr float kFontSize = 20;
constexpr Size kTextBox{390, 100};
constexpr Vec2 kTextAt{-240, 24};
constexpr float kLeftShift = 60;

} // namespace

QOR_FamilyBattleNodeAttack::QOR_FamilyBattleNodeAttack() : QOR_ResWindow("res/familyBattle_node_attack.ccbi")
{
    QOR_BIND(m_pNodeSize);
    QOR_TAP(onMenuReplayClicked);
    bindSize();
}

bool QOR_FamilyBattleNodeAttack::setData(const RefPtr<QOR_FamilyBattleLog>& log, std::string name)
{
    m_log = log;
    m_name = std::move(name);
    onResetWnd();
    return true;
}

std::string QOR_FamilyBattleNodeAttack::describe(const QOR_FamilyBattleLog& log, const std::string& name)
{
    const std::string& attacker = log.getAttackName();
    const std::string& defender = log.getDefendName();
    // A name that is not the attacker's is told from the defender's side. If A attacked B and won,
    // the name B picks FellTo, filled with B, A, B.
    if (name == attacker)
        return NSGameHelper::fillMsg(log.getWin() ? text::Beat : text::LostTo, attacker, defender, attacker);
    return NSGameHelper::fillMsg(log.getWin() ? text::FellTo : text::HeldOff, defender, attacker, defender);
}

void QOR_FamilyBattleNodeAttack::onResetWnd()
{
    if (!m_log)
        return;
    if (m_text)
        m_text->removeFromParent();
    m_text = make<QOR_RichText>(kTextBox.width, kFontSize);
    m_text->setAnchor({0, 0.5f});
    m_text->setPosition(kTextAt);
    m_text->setRichText(describe(*m_log, m_name));
    addChild(m_text);
}

// The shift is relative: one call moves the text from -240 to -300, a second to -360. onResetWnd
// puts a new text at kTextAt, so this has to follow setData.
void QOR_FamilyBattleNodeAttack::turnLeft()
{
    if (m_text)
        m_text->setX(m_text->position().x - kLeftShift);
}

void QOR_FamilyBattleNodeAttack::onMenuReplayClicked()
{
    if (!m_log)
        return;
    if (m_replay)
        return m_replay(m_log->getReplayId());
    if (QOR_FamilyBattleLayerAttack* panel = findAncestor<QOR_FamilyBattleLayerAttack>())
        panel->onPressReplay(m_log->getReplayId());
}
