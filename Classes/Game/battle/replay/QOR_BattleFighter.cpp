/*
 * Shows one fighter's card and plays the steps of the battle on it. A watched step enters through
 * excuteAction(), waits for a cut-in if it is a must-kill, then runs its animation, effects and
 * sounds in perform() and ends in updateProperty(). A skipped battle uses beginSkipAction() and
 * then skipAction() for the steps, without these effects. Both ways meet in applyResults(), the
 * one place where a step changes HP, rage, visibility and graves, so the card ends in the same
 * condition either way.
 */
#include "Game/battle/replay/QOR_BattleFighter.h"

#include "Game/battle/record/QOR_ActionData.h"
#include "Game/battle/record/QOR_BattleAction.h"
#include "Game/battle/record/QOR_BattleActor.h"
#include "Game/battle/replay/QOR_BattleLogic.h"
#include "Game/battle/replay/QOR_BattleNodeMustKill.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBossScale = 1.2f;
// A quarter of battle::kFullRage, so full rage is four pips.
constexpr int kRagePerPip = 25;
/// A bar never looks empty.
constexpr float kLeastHpPercent = 5;
constexpr float kDrainSeconds = 0.3f;

void drainTo(engine::ProgressBar& bar, float percent)
{
    // A drain still under way would go on setting its own values against the new one.
    bar.stopAllActions();
    if (!bar.isRunning())
        return bar.setPercent(percent);
    // The bar moves from the percentage it shows at that time, not from the last target; from 100
    // to 74 it stands at 87 halfway.
    bar.run(act::tween(kDrainSeconds, [&bar, percent](Node&) -> act::TweenStep {
        return [&bar, from = bar.percent(), percent](float way) { bar.setPercent(std::lerp(from, percent, way)); };
    }));
}

} // namespace

// HP and rage are read from m_actor because the parameter has been moved from, so m_actor has to
// be declared before them. The cap on rage keeps a huge unsigned value from turning negative as an
// int.
QOR_BattleFighter::QOR_BattleFighter(RefPtr<QOR_BattleActor> actor, RefPtr<QOR_PartnerTemplate> partner,
                                     Node& effectLayer)
    : QOR_ResWindow("res/card_node_battle_action.ccbi"), m_actor(std::move(actor)), m_template(std::move(partner)),
      m_effects(effectLayer), m_hp(m_actor->getPetHp()), m_sp(int(std::min<u32>(m_actor->getPetSp(), UINT16_MAX)))
{
    QOR_BIND(m_pSpriteFace, m_pStarFrame, m_pRankFrame, m_pSpBlood, m_pSpritePanel, m_pTextName, m_pSpNumber,
             m_pNodeCapacity1, m_pNodeCapacity2, m_pNodeDamage);
    bindMembers("m_pSpBar{}", m_filledPips);
    bindMembers("m_pSpBarBg{}", m_emptyPips);
}

QOR_BattleFighter::~QOR_BattleFighter() = default;

// Null when the actor's type has no template, so the caller has to check the result.
RefPtr<QOR_BattleFighter> QOR_BattleFighter::create(const RefPtr<QOR_BattleActor>& actor, Node& effectLayer)
{
    QOR_PartnerTemplate* partner = findPartnerTemplate(actor->getPetTypeId());
    return partner ? make<QOR_BattleFighter>(actor, partner, effectLayer) : nullptr;
}

void QOR_BattleFighter::onFinishedInitialize()
{
    showPartner();
    // The bar must exist before calcHp(0). That call and calcSp(0) change by nothing and serve to
    // draw the starting values.
    m_hpBar = NSGameHelper::makeProgressBar(m_pSpBlood);
    calcHp(0);
    calcSp(0);
    // Brings the card back to idle after each finished animation, so enter() and perform() need
    // not do it.
    animator()->setOnFinished([this] { idle(); });
    idle();
}

void QOR_BattleFighter::showPartner()
{
    const QOR_IconDecoration* grade = instance<QOR_IconDecorationData>().getIconDecoration(m_template->getStar());
    if (!grade)
        return;
    const u8 rank = m_actor->getPetRank();
    // The integer division groups the ranks: those below kRanksPerShape give shape 1, the next
    // group 2. Ranks above kMaxRank count as kMaxRank.
    const int shape = std::min<int>(rank, partner::kMaxRank) / partner::kRanksPerShape + 1;
    m_pTextName->setText(m_actor->getIsRole() ? QOR_PartnerData::getName(m_template, rank)
                                              : m_template->getPartnerName(1));
    m_pTextName->setTextColor(grade->getcolor());
    NSGameHelper::setSpriteFrame(m_pSpriteFace, m_template->getPartnerCard(u8(shape)));
    NSGameHelper::setSpriteFrame(m_pStarFrame, grade->getPartnerCardFrame());
    NSGameHelper::setSpriteFrame(m_pRankFrame, grade->getRankFrameByShape(shape));
}

void QOR_BattleFighter::setBoss(bool boss)
{
    // The scale goes on the parent, so the fighter must already have been added to one.
    parent()->setScale(boss ? kBossScale : 1);
}

void QOR_BattleFighter::enter()
{
    setVisible(true);
    playAnimation("enter");
}

void QOR_BattleFighter::idle()
{
    playAnimation("idle");
}

void QOR_BattleFighter::playAnimation(const std::string& name)
{
    // An action without an animation leaves the current one running.
    if (!name.empty())
        animator()->play(name);
}

bool QOR_BattleFighter::isMustKill(const QOR_BattleAction& action) const
{
    // Looks at the first slot only, so a target list must not start with an empty one. The rage
    // has to be tested before the step's own cost is taken off: at 100 with a cost of 100, a later
    // test would see 0.
    return m_sp >= battle::kFullRage && action.getTargets().front() != 0;
}

void QOR_BattleFighter::excuteAction(const QOR_BattleAction& action, const std::vector<Vec2>& targetPoints)
{
    preAction(action, targetPoints);
    // The marks appear at once, even when the step itself waits for a cut-in.
    if (action.isCritical())
        playStateEffect(battle::action::CriticalMark);
    if (action.isMissed())
        playStateEffect(battle::action::MissMark);
}

void QOR_BattleFighter::preAction(const QOR_BattleAction& action, const std::vector<Vec2>& targetPoints)
{
    if (isMustKill(action) && playCutIn())
        runAfter(kCutInSeconds, [this, &action, targetPoints] { perform(action, targetPoints); });
    else
        perform(action, targetPoints);
}

// False when the template names no must-kill; preAction() then performs the step without a delay.
bool QOR_BattleFighter::playCutIn()
{
    const auto cutIn = m_template->getMustKillName().empty() ? nullptr : make<QOR_BattleNodeMustKill>();
    if (!cutIn)
        return false;
    cutIn->setTemplate(*m_template, m_actor->getPetRank());
    m_effects.showCutIn(cutIn);
    cutIn->resetPosForEnermy(m_actor->getPetPos(), m_pSpritePanel->worldPosition());
    QOR_BattleLogic::playRoleSound(m_template->getTypeID());
    return true;
}

void QOR_BattleFighter::perform(const QOR_BattleAction& action, const std::vector<Vec2>& targetPoints)
{
    // A step without a configured action shows no animation or effects, but its results still
    // count.
    if (const QOR_SkillAction* skill = action.getSkillAction()) {
        if (action.getActionId() != battle::action::StunEnds)
            playAnimation(skill->getActionName());
        for (const auto& effect : skill->getEffects())
            playEffect(*effect, action, targetPoints);
    }
    if (action.isReel())
        m_effects.addReelEffect(worldPosition());
    if (action.getActionId() == battle::action::StunEnds)
        m_effects.delReelEffect();
    // Comes last because a death hides the card.
    updateProperty(action);
}

void QOR_BattleFighter::playEffect(const QOR_ActionEffect& effect, const QOR_BattleAction& action,
                                   const std::vector<Vec2>& targetPoints)
{
    if (effect.getEffectType() == QOR_ActionEffect::Type::ToTargets) {
        // Each target gets its own flight, while the sound below is played once for the effect,
        // even if its type shows nothing.
        for (const Vec2 target : targetPoints)
            m_effects.playTowards(effect, worldPosition(), target);
    } else if (effect.getEffectType() == QOR_ActionEffect::Type::OnCard &&
               action.getActionId() != battle::action::StunEnds) {
        m_effects.playOnCard(effect, worldPosition(), *m_pSpriteFace);
    }
    if (!effect.getSound().empty())
        instance<QOR_SystemAudio>().playSoundEx(effect.getSound());
}

// Shows the mark's effects on the card whatever their type, and plays neither its animation nor
// its sounds.
void QOR_BattleFighter::playStateEffect(u16 actionId)
{
    if (const QOR_SkillAction* mark = instance<QOR_ActionData>().getActionByID(u8(actionId))) {
        for (const auto& effect : mark->getEffects())
            m_effects.playOnCard(*effect, worldPosition(), *m_pSpriteFace);
    }
}

void QOR_BattleFighter::updateProperty(const QOR_BattleAction& action)
{
    applyResults(action);
    if (action.getAddHp() != 0)
        m_effects.showDamage(action.getAddHp(), action.isCritical(), m_pNodeDamage->worldPosition());
    // Other steps change the rage silently. A change of 50 shows as 2 pips and -100 as -4; the
    // division drops any remainder.
    if (action.getAddSp() != 0 && action.getActionId() == battle::action::RageChange)
        m_effects.showRageChange(action.getAddSp() / kRagePerPip, m_pSpritePanel->worldPosition());
    if (action.isDead())
        m_effects.delReelEffect();
}

void QOR_BattleFighter::beginSkipAction()
{
    stopAllActions();
    idle();
}

void QOR_BattleFighter::skipAction(const QOR_BattleAction& action)
{
    applyResults(action);
    // A single number replaces those of the separate hits. It holds all changes since the card was
    // made, so hits of -4255 and -12580 show as -16835 at death.
    if (action.isDead())
        m_effects.showDamage(m_hpChangeTotal, action.isCritical(), m_pNodeDamage->worldPosition());
}

void QOR_BattleFighter::applyResults(const QOR_BattleAction& action)
{
    // A rebirth brings the card back before the bars change, and a death hides it after they have.
    if (action.isReborn()) {
        setVisible(true);
        m_effects.removeGrave(m_actor->getPetPos());
    }
    calcHp(action.getAddHp());
    calcSp(action.getAddSp());
    if (action.isDead()) {
        setVisible(false);
        m_effects.addGrave(m_actor->getPetPos(), worldPosition());
    }
}

void QOR_BattleFighter::calcHp(i32 change)
{
    const u64 maxHp = m_actor->getPetMaxHp();
    // Widened first, because the lowest i32 has no positive counterpart in 32 bits.
    const auto amount = u64(std::abs(i64(change)));
    // Damage is limited to the HP left, since m_hp is unsigned and would wrap: a hit of 12580 on
    // 11586 gives 0. Healing stops at maxHp.
    m_hp = std::min(change < 0 ? m_hp - std::min(m_hp, amount) : m_hp + amount, maxHp);
    // Adds the full change, including the part that the limits above cut off.
    m_hpChangeTotal += change;
    // 7058 of 9541 HP shows as about 74 percent, and 0 as the least 5. A maximum of 0 is never
    // divided by.
    drainTo(*m_hpBar, std::max(maxHp > 0 ? float(m_hp) * 100 / float(maxHp) : 0, kLeastHpPercent));
}

void QOR_BattleFighter::calcSp(int change)
{
    m_sp += change;
    // Only whole pips count: rage 60 gives 2. A negative rage fills none.
    const int pips = m_sp / kRagePerPip;
    // More pips than there are places for are shown as the second pip and a count.
    const bool counted = pips > kPipCount;
    for (int i = 0; i < kPipCount; ++i) {
        m_emptyPips[i]->setVisible(!counted);
        m_filledPips[i]->setVisible(counted ? i == 1 : i < pips);
    }
    m_pSpNumber->setVisible(counted);
    m_pSpNumber->setText(fmt::format("X {}", pips));
    showFullRage(m_sp >= battle::kFullRage);
}

void QOR_BattleFighter::showFullRage(bool full)
{
    if (!full) {
        m_pNodeCapacity1->removeAllChildren();
        m_pNodeCapacity2->removeAllChildren();
    } else if (m_pNodeCapacity1->children().empty()) {
        // Loaded only when the holder is empty, so further changes at full rage do not stack the
        // glow.
        m_pNodeCapacity1->addChild(loadSingleCcb("res/eff_node_capacity_2.ccbi"));
        m_pNodeCapacity2->addChild(loadSingleCcb("res/eff_node_capacity_1.ccbi"));
    }
}
