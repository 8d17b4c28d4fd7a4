/*
 * Stages the fight that the replay logic dictates: it puts a card in place for each actor it can
 * show, brings the cards on, and passes each action to the card of the acting position. The order
 * is setBossList(), installPlayers(), playerEnter(); the delegate then hears that all is ready and
 * sends actions. Cards are kept by signed position, above zero for attackers and below for
 * defenders. Speed changes go through the time scale of the whole game, so leaving the layer has
 * to reset it.
 */
#include "Game/battle/replay/QOR_BattleLayerMain.h"

#include "Engine/loop/Loop.h"
#include "Game/battle/record/QOR_BattleActor.h"
#include "Game/battle/replay/QOR_BattleDelegate.h"
#include "Game/battle/replay/QOR_BattleFighter.h"
#include "Game/shell/gates/QOR_GameController.h"

#include <algorithm>

namespace {

constexpr float kEntryGap = 0.1f;
constexpr float kPrologueSkipDelay = 5;
constexpr int kPrologueSkipZ = 4;
constexpr u64 kPrologueBosses[] = {6080, 6090, 6100};

/// It acts on everything that moves, in the whole game.
void moreSpeed(float factor)
{
    engine::loop::setTimeScale(factor);
}

} // namespace

QOR_BattleLayerMain::QOR_BattleLayerMain(QOR_BattleDelegate& delegate, bool prologue)
    : QOR_ResWindow("res/battle_layer_main.ccbi"), m_delegate(delegate), m_prologue(prologue)
{
    QOR_BIND(m_pSpriteBackground, m_pLabelTop, m_pLabelButtom, m_pLabelRound, m_pNodeRound, m_pLayerEffect, m_pMenu,
             m_pMenuSpeedUp, m_pMenuSkip, m_pNodeSkipBattleBtn);
    bindMembers("a{}", m_attackerPlaces);
    bindMembers("b{}", m_defenderPlaces);
    bindMembers("boss{}", m_bossPlaces);
    QOR_TAP(onSpeedUpClick, goMainMenu);
    // This tap and the menu's skip item end in the same handler.
    bindTap("onSkipClicked", [this] { goMainMenu(); });
    setTouchMode(engine::TouchMode::Swallow);
}

QOR_BattleLayerMain::~QOR_BattleLayerMain() = default;

void QOR_BattleLayerMain::onFinishedInitialize()
{
    m_pMenu->setVisible(!m_prologue);
    m_pNodeRound->setVisible(!m_prologue);
    if (m_prologue)
        runAfter(kPrologueSkipDelay, [this] { offerPrologueSkip(); });
}

void QOR_BattleLayerMain::onEnter()
{
    QOR_ResWindow::onEnter();
    const auto& gates = instance<QOR_GameController>();
    QOR_ResultDetail refusal;
    // A saved fast speed returns only while it is still permitted. Otherwise normal speed is also
    // written back as the saved choice, without a message.
    chooseSpeed(gates.getBattleSpeed() > QOR_GameController::kNormalSpeed &&
                gates.getBattleSpeedUpRestrictDetail(refusal));
}

// Only the time scale is reset. The saved choice stays, and the next battle's onEnter() reads it.
void QOR_BattleLayerMain::onExit()
{
    QOR_ResWindow::onExit();
    // A lost connection can end the scene in mid-battle.
    moreSpeed(QOR_GameController::kNormalSpeed);
}

void QOR_BattleLayerMain::offerPrologueSkip()
{
    if (const auto offer = loadSingleCcb("res/tutorial_node_skipBattle.ccbi", this)) {
        offer->setPosition({0, engine::screenSize().height});
        engine::scenes::running()->addChild(offer, kPrologueSkipZ);
    }
}

void QOR_BattleLayerMain::setBattleBG(std::string_view picture)
{
    if (const auto found = picture.empty() ? nullptr : engine::pictures::find(picture))
        m_pSpriteBackground->setPicture(found);
}

void QOR_BattleLayerMain::setBattleText(std::string_view top, std::string_view bottom)
{
    m_pLabelTop->setText(top);
    m_pLabelButtom->setText(bottom);
}

void QOR_BattleLayerMain::setBossList(std::string_view list)
{
    // The list keeps exactly kSideSize characters, so installOnePlayer() can index it by any valid
    // position.
    if (list.size() == battle::kSideSize)
        m_bossList = list;
}

void QOR_BattleLayerMain::hideSkipButton(bool offerMenuItem)
{
    m_pNodeSkipBattleBtn->setVisible(false);
    m_pMenuSkip->setVisible(offerMenuItem);
}

void QOR_BattleLayerMain::installPlayers(const RefList<QOR_BattleActor>& actors)
{
    for (const auto& actor : actors)
        installOnePlayer(actor);
}

void QOR_BattleLayerMain::installOnePlayer(const RefPtr<QOR_BattleActor>& actor)
{
    const i8 position = actor->getPetPos();
    // Position 3 and position -3 both give index 2, each in its own side's places. Position 0
    // gives -1 and is turned away below.
    const int index = std::abs(position) - 1;
    if (index < 0 || index >= battle::kSideSize)
        return;
    const auto fighter = QOR_BattleFighter::create(actor, *m_pLayerEffect);
    if (!fighter)
        return;
    m_fighters[position] = fighter;

    // Any character but '0' marks a boss here. With a list that starts "01", the defender at -2
    // has index 1 and goes to m_bossPlaces[1].
    const bool listedBoss = position < 0 && m_bossList[index] != '0';
    Node& place = *(position > 0 ? m_attackerPlaces : listedBoss ? m_bossPlaces : m_defenderPlaces)[index];
    place.removeAllChildren();
    place.addChild(fighter);
    fighter->setVisible(false);
    // The prologue's info carries no boss list, so its bosses are told by their ids and stand in
    // the ordinary places.
    fighter->setBoss(m_prologue ? std::ranges::count(kPrologueBosses, actor->getPetId()) > 0 : listedBoss);
}

void QOR_BattleLayerMain::playerEnter()
{
    // The sides alternate: 1, -1, 2, -2 and so on. An empty position costs no time: cards at 1, -1
    // and 2 enter after 0, 0.1 and 0.2 seconds, and onPlayersEntered() follows at 0.4.
    float delay = 0;
    for (int number = 1; number <= battle::kSideSize; ++number) {
        for (const int position : {number, -number}) {
            if (QOR_BattleFighter* fighter = getPlayerByPos(position)) {
                fighter->runAfter(delay, [fighter] { fighter->enter(); });
                delay += kEntryGap;
            }
        }
    }
    runAfter(delay + kEntryGap, [this] { onPlayersEntered(); });
}

void QOR_BattleLayerMain::onPlayersEntered()
{
    // The prologue has no closing timeline and reports at once; otherwise the delegate waits until
    // the timeline has finished.
    if (m_prologue)
        return m_delegate.onReadyComplate();
    animator()->setOnFinished([this] { m_delegate.onReadyComplate(); });
    animator()->play("Untitled Timeline");
}

QOR_BattleFighter* QOR_BattleLayerMain::getPlayerByPos(int position) const
{
    const auto found = m_fighters.find(position);
    return found != m_fighters.end() ? found->second.get() : nullptr;
}

bool QOR_BattleLayerMain::checkIsMustKill(const QOR_BattleAction& action) const
{
    // Without a card the answer is false, so the replay adds no cut-in time for it.
    const QOR_BattleFighter* fighter = getPlayerByPos(action.getPetPos());
    return fighter && fighter->isMustKill(action);
}

void QOR_BattleLayerMain::excuteAction(const QOR_BattleAction& action)
{
    QOR_BattleFighter* fighter = getPlayerByPos(action.getPetPos());
    if (!fighter)
        return;
    // Targets without a card are left out, so the points can be fewer than the action's targets
    // and must not be matched to them by index.
    std::vector<Vec2> targetPoints;
    for (const i8 position : action.getTargets()) {
        if (const QOR_BattleFighter* target = getPlayerByPos(int(position)))
            targetPoints.push_back(target->worldPosition());
    }
    fighter->excuteAction(action, targetPoints);
}

void QOR_BattleLayerMain::skipAction(const QOR_BattleAction& action)
{
    if (QOR_BattleFighter* fighter = getPlayerByPos(action.getPetPos()))
        fighter->skipAction(action);
}

void QOR_BattleLayerMain::preSkipAction()
{
    // All cards were created with this same effect layer, so one call covers the effects of every
    // card. It comes before skipAction() is called for the remaining actions.
    BattleEffects(*m_pLayerEffect).clearLayerEffect();
    for (const auto& [position, fighter] : m_fighters)
        fighter->beginSkipAction();
}

// Runs at the skip and again at the battle's end, so it must bear being repeated. The saved speed
// is left alone.
void QOR_BattleLayerMain::onBattleComplated()
{
    m_replaying = false;
    moreSpeed(QOR_GameController::kNormalSpeed);
}

void QOR_BattleLayerMain::onSpeedUpClick()
{
    QOR_ResultDetail refusal;
    const bool allowed = instance<QOR_GameController>().getBattleSpeedUpRestrictDetail(refusal);
    if (!allowed)
        showMessage(refusal.message);
    // The button's selected state stands for the current speed, so a tap inverts it. A refused tap
    // falls back to normal speed.
    chooseSpeed(allowed && !m_pMenuSpeedUp->isSelected());
}

void QOR_BattleLayerMain::chooseSpeed(bool fast)
{
    // Button, saved choice and time scale change together here, so they cannot disagree.
    const float speed = fast ? QOR_GameController::kFastSpeed : QOR_GameController::kNormalSpeed;
    m_pMenuSpeedUp->setSelected(fast);
    instance<QOR_GameController>().setBattleSpeed(speed);
    moreSpeed(speed);
}

void QOR_BattleLayerMain::goMainMenu()
{
    // Taps count only between onBattleBegin() and onBattleComplated(), so a skip cannot start
    // while the cards are still entering.
    if (m_replaying)
        m_delegate.skipBattle();
}
