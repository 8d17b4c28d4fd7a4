/*
 * Draws one battle participant from its role record and plays the inspect and hit effects over it.
 * While m_animationPending is set, onResetWnd returns at once, so the old figures stay on show;
 * the end of an effect clears the flag and refreshes. Each kind of effect has a queue of animators
 * and a queue of root nodes, filled and emptied in step. The side chosen by showAsOppo is kept in
 * m_oppo, and later refreshes draw the matching frame.
 */
#include "Game/family/battle/QOR_FamilyBattleNodeBuilder.h"

#include "Game/core/helper/Sprites.h"
#include "Game/family/battle/BattleIds.h"
#include "Game/family/battle/QOR_FamilyBattleLayerFight.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <fmt/format.h>

using namespace familybattle;

namespace {

/// The state's effect, by the energy that the participant still owns.
const char* stateEffect(u8 energy)
{
    switch (energy) {
    case 2: return "res/QV_UI_Cannon_Injured.ccbi";
    case 1: return "res/QV_UI_Cannon_Damage.ccbi";
    case 0: return "res/QV_UI_Cannon_Destroy.ccbi";
    default: return "res/QV_UI_Cannon_Standby.ccbi";
    }
}

} // namespace

QOR_FamilyBattleNodeBuilder::QOR_FamilyBattleNodeBuilder() : QOR_ResWindow("res/family_node_battle_builder.ccbi")
{
    QOR_BIND(m_pSpriteFrame1, m_pSpriteFrame2, m_pSpriteFrame3, m_pSpriteFrameOppo1, m_pSpriteFrameOppo2,
             m_pSpriteFrameOppo3, m_pNodeFrame, m_pNodeFrameOppo, m_pNodeFrameAni, m_pNodeSelect, m_pSpriteSelect,
             m_pLabelName, m_pLabelOwner, m_pLabelGet, m_pLabelAction, m_pNodeTop, m_pNodeBottom, m_pSpriteBar,
             m_pLabelPercent, m_pNodeHp);
    QOR_TAP(onBtnTouched);
}

void QOR_FamilyBattleNodeBuilder::onFinishedInitialize()
{
    // The percent text stays empty until setData brings a record, and the bar is built here
    // because onResetWnd only updates one that exists.
    m_pLabelPercent->setText("");
    m_bar = NSGameHelper::makeProgressBar(m_pSpriteBar.get());
    showSelected(false, true);
}

void QOR_FamilyBattleNodeBuilder::setData(const RefPtr<QOR_FamilyBattleRole>& role, QOR_FunctionFamily* family)
{
    m_role = role;
    m_family = family;
    onResetWnd();
}

void QOR_FamilyBattleNodeBuilder::onResetWnd()
{
    // A refresh dropped here is not lost: endEffect calls this method again once it has cleared
    // the flag, and the labels are then read from the current record.
    if (!m_role || m_animationPending)
        return;
    const QOR_FamilyBattleRole& role = *m_role;
    m_pLabelOwner->setText(std::to_string(role.getEnergyOwner()));
    m_pLabelGet->setText(std::to_string(role.getEnergyGet()));
    m_pLabelAction->setText(std::to_string(role.getActionAbility()));
    m_pLabelName->setText(role.getName());
    if (m_bar)
        m_bar->setPercent(role.getHpPercent());
    m_pLabelPercent->setText(fmt::format("{}/{}", role.getHpPercent(), 100));
    m_pLabelPercent->setZ(1);
    const u32 ownFamily = m_family ? m_family->getFamilyInfo().getFamilyID() : 0;
    // Runs after the real name was set and replaces it for a participant of another family who is
    // not unveiled. Without a controller the own family counts as 0.
    if (role.getUnveiled() == 0 && role.getFamilyId() != ownFamily)
        m_pLabelName->setText(NSGameHelper::getMsg(text::Unknown));
    showDisplayFrame(m_oppo);
}

// Picks the frame and the effect from the energy still owned, with 3 assumed when there is no
// record. Energies 1 and 2 share the second frame and differ only in their effect: at 2 the
// injured one plays, at 1 the damaged one.
void QOR_FamilyBattleNodeBuilder::showDisplayFrame(bool opposing)
{
    const u8 energy = m_role ? m_role->getEnergyOwner() : 3;
    Sprite* const frames[] = {opposing ? m_pSpriteFrameOppo1.get() : m_pSpriteFrame1.get(),
                              opposing ? m_pSpriteFrameOppo2.get() : m_pSpriteFrame2.get(),
                              opposing ? m_pSpriteFrameOppo3.get() : m_pSpriteFrame3.get()};
    frames[0]->setVisible(energy == 3);
    frames[1]->setVisible(energy == 1 || energy == 2);
    frames[2]->setVisible(energy == 0);
    // The effect takes the horizontal scale of the frame on show, so it is mirrored along with an
    // opposing frame.
    m_pNodeFrameAni->setScaleX((opposing ? m_pNodeFrameOppo : m_pNodeFrame)->scale().x);
    // The former state's effect goes first, otherwise each refresh would stack another one on top.
    m_pNodeFrameAni->removeAllChildren();
    if (const RefPtr<Node> effect = loadSingleCcb(stateEffect(energy)))
        m_pNodeFrameAni->addChild(effect);
    m_pNodeFrameOppo->setVisible(opposing);
    m_pNodeFrame->setVisible(!opposing);
}

void QOR_FamilyBattleNodeBuilder::showAsOppo()
{
    m_oppo = true;
    // The mirror is derived from the own frame's scale rather than from its own, so a repeated
    // call does not flip it back. An own scale of 0.8 gives -0.8 each time.
    m_pNodeFrameOppo->setScaleX(-m_pNodeFrame->scale().x);
    showDisplayFrame(true);
}

// Multiplies the present scale, so calls add up: 0.5 twice leaves a quarter of the size. The state
// effect follows at the next showDisplayFrame.
void QOR_FamilyBattleNodeBuilder::setFrameScale(float factor)
{
    for (Node* frame : {m_pNodeFrame.get(), m_pNodeFrameOppo.get()})
        frame->setScale(Vec2{frame->scale().x * factor, frame->scale().y * factor});
}

void QOR_FamilyBattleNodeBuilder::displayForStage(u8 stage)
{
    if (stage == u8(guild::Stage::Fight)) {
        m_pNodeBottom->setVisible(false);
        // In the fight the own side always shows its strength, an opposing one only once it is
        // hurt: hidden at 100, shown at 99. Both the record and the side must be set before this
        // is called.
        m_pNodeHp->setVisible((m_role && m_role->getHpPercent() < 100) || !m_oppo);
    } else {
        m_pNodeBottom->setVisible(true);
        m_pNodeHp->setVisible(true);
    }
}

// Two markers exist for a selection, and plain decides which is used; at most one of them is
// visible.
void QOR_FamilyBattleNodeBuilder::showSelected(bool selected, bool plain)
{
    m_pSpriteSelect->setVisible(selected && plain);
    m_pNodeSelect->setVisible(selected && !plain);
}

void QOR_FamilyBattleNodeBuilder::hideAll()
{
    m_pNodeTop->setVisible(false);
    m_pNodeBottom->setVisible(false);
}

void QOR_FamilyBattleNodeBuilder::onBtnTouched()
{
    if (QOR_FamilyBattleLayerFight* map = findAncestor<QOR_FamilyBattleLayerFight>())
        map->onOppoNodeTouched(this);
}

void QOR_FamilyBattleNodeBuilder::playEffect(const char* path, std::deque<RefPtr<engine::Animator>>& running,
                                             void (QOR_FamilyBattleNodeBuilder::*done)())
{
    const engine::Layout effect = engine::readLayout(path);
    if (!effect.root || !effect.animator)
        return;
    addChild(effect.root);
    (done == &QOR_FamilyBattleNodeBuilder::onInspecAnimationDone ? m_inspectNodes : m_hitNodes).push_back(effect.root);
    // The effect is taken down after its animator has finished its frame.
    effect.animator->setOnFinished([this, done] { runAfter(0, [this, done] { (this->*done)(); }); });
    // Queued in the same order as its root node, so the fronts of both queues belong to the same
    // effect.
    running.push_back(effect.animator);
}

// Takes down the oldest effect of its kind, which relies on effects of one kind ending in the
// order they began. Empty queues are accepted, and the refresh happens all the same.
void QOR_FamilyBattleNodeBuilder::endEffect(std::deque<RefPtr<engine::Animator>>& running,
                                            std::deque<RefPtr<Node>>& nodes)
{
    if (!running.empty()) {
        running.front()->setOnFinished({});
        running.pop_front();
    }
    if (!nodes.empty()) {
        nodes.front()->removeFromParent();
        nodes.pop_front();
    }
    // Has to be cleared before the refresh, which would otherwise return without showing the new
    // figures.
    m_animationPending = false;
    onResetWnd();
}

void QOR_FamilyBattleNodeBuilder::showInspectAnimation()
{
    playEffect(effect::Inspect, m_inspects, &QOR_FamilyBattleNodeBuilder::onInspecAnimationDone);
}

void QOR_FamilyBattleNodeBuilder::showAttackAnimation()
{
    playEffect(effect::Boom, m_hits, &QOR_FamilyBattleNodeBuilder::onBoomAnimationDone);
}

void QOR_FamilyBattleNodeBuilder::onInspecAnimationDone()
{
    endEffect(m_inspects, m_inspectNodes);
}

void QOR_FamilyBattleNodeBuilder::onBoomAnimationDone()
{
    endEffect(m_hits, m_hitNodes);
}

void QOR_FamilyBattleNodeBuilder::onExit()
{
    // The callbacks hold a plain pointer to this node, so they are emptied before it leaves, in
    // case an animator finishes later.
    for (auto* running : {&m_inspects, &m_hits})
        for (const auto& animator : *running)
            animator->setOnFinished({});
    QOR_ResWindow::onExit();
}
