/*
 * Drives the replay as a chain of timers on m_container. After initialize() and setBattleInfo(),
 * start() sets up the battlefield and onReadyComplate() begins the chain. Each nextAction() takes
 * one action from the record, has it acted out and schedules the one after it. skipBattle() cuts
 * the chain and applies the rest at once. Both ways advance m_actionIndex through takeAction(), so
 * no action is taken twice, and both end in battleOver().
 */
#include "Game/battle/replay/QOR_BattleLogic.h"

#include "Game/battle/record/QOR_ActionData.h"
#include "Game/battle/replay/QOR_BattleFighter.h"
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"
#include "Game/battle/story/QOR_LayerStoryPlayer.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/shell/login/QOR_RoleLayerCreate.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr std::string_view kTutorialKey = "QOR_BattleLogic";
constexpr float kLastActionSeconds = 1;
constexpr float kResultDelay = 0.5f;
constexpr engine::TileFade kToRoleCreation{1};

constexpr int kPrologueDungeon = 1;
constexpr int kPrologueOpening = 0;
constexpr int kStoryZ = 3;

/// The last must-kill's cry, or 0.
u32 g_roleSound = 0;

/// An action without a configuration takes no time.
float pauseBetween(const QOR_SkillAction* action, const QOR_SkillAction* following)
{
    if (!action)
        return 0;
    // The delay depends on the pair of types; 0 stands for a following action without a
    // configuration.
    const u8 followingType = following ? following->getActionType() : 0;
    return action->getActionTime() +
           instance<QOR_ActionData>().getActionDelayTimeByType(action->getActionType(), followingType);
}

bool startTogether(const QOR_BattleAction& action, const QOR_BattleAction& following, bool mustKill)
{
    // A rage change never holds up what follows it, and normally starts along with the action
    // before it. After a must-kill it waits, so that it does not show during the cut-in.
    return action.getActionId() == following.getActionId() || action.getActionId() == battle::action::RageChange ||
           (!mustKill && following.getActionId() == battle::action::RageChange);
}

} // namespace

QOR_BattleLogic::QOR_BattleLogic(bool prologue) : m_prologue(prologue)
{
    // The main scene runs on through the transition, where the step that follows the fight must not show yet.
    instance<QOR_TutorialManager>().SetModelDilogState(kTutorialKey, true);
}

QOR_BattleLogic::~QOR_BattleLogic()
{
    if (auto* tutorial = instanceIfAlive<QOR_TutorialManager>())
        tutorial->SetModelDilogState(kTutorialKey, false);
}

bool QOR_BattleLogic::initialize(Node& scene)
{
    m_container = scene.emplaceChild<Node>();
    m_view = m_container->emplaceChild<QOR_BattleLayerMain>(*this, m_prologue);
    return m_view != nullptr;
}

// Needs the battlefield that initialize() builds. An info without a record is accepted, but
// start() then shows nothing.
bool QOR_BattleLogic::setBattleInfo(const RefPtr<QOR_BattleInfo>& info)
{
    if (!info)
        return false;
    m_info = info;
    m_view->setBattleText(info->getTopText(), info->getButtomText());
    if (info->getBattleData())
        m_view->setBattleBG(record().getBattleBG());
    return true;
}

void QOR_BattleLogic::start()
{
    // The scene is told of its transition's end again when a scene above it is popped.
    if (std::exchange(m_started, true))
        return;
    if (!m_info || !m_info->getBattleData())
        return;
    // The info is shared and its texts can have changed since setBattleInfo(), so they are set
    // again. The boss list must precede installPlayers(), which picks the places by it.
    m_view->setBattleText(m_info->getTopText(), m_info->getButtomText());
    m_view->setBossList(m_info->getBossList());
    m_view->installPlayers(record().getActors());
    m_view->playerEnter();
    instance<QOR_SystemAudio>().playMusic(chooseMusic());
}

int QOR_BattleLogic::chooseMusic() const
{
    // The arena keeps its own music even when a boss is listed.
    if (m_info->getBattleType() == BattleType::Arena)
        return music::ArenaBattle;
    return m_info->hasBoss() || m_prologue ? music::BossBattle : music::Battle;
}

void QOR_BattleLogic::onReadyComplate()
{
    m_view->onBattleBegin();
    // When a story plays, its end calls nextAction(); without one the chain begins right away.
    if (!m_prologue || !playPlot())
        nextAction();
}

bool QOR_BattleLogic::playPlot()
{
    const auto story = QOR_LayerStoryPlayer::createFor(kPrologueDungeon, kPrologueOpening);
    if (!story)
        return false;
    story->enableAutoSkip();
    story->setTarget([this] { nextAction(); });
    m_container->parent()->addChild(story, kStoryZ);
    return true;
}

void QOR_BattleLogic::nextAction()
{
    // The story is not a child of m_container, so its callback can still arrive after a skip. This
    // keeps it from restarting the chain.
    if (m_stopped)
        return;
    // Catches a record without actions; otherwise scheduleAfter() ends the chain after the last
    // one.
    if (m_actionIndex >= record().getActionCount())
        return onBattleComplate();

    const QOR_BattleAction& action = takeAction();
    const bool mustKill = m_view->checkIsMustKill(action);
    // Done before excuteAction(), so that only an earlier cry is cut off and not one that this
    // action starts.
    if (action.isAttackAction())
        stopRoleSound();
    m_view->excuteAction(action);
    scheduleAfter(action, mustKill);
}

const QOR_BattleAction& QOR_BattleLogic::takeAction()
{
    // The index moves on at once, so scheduleAfter() finds the following action at m_actionIndex.
    // Rounds count from 0: round 0 is shown as "1/20".
    const QOR_BattleAction& action = *record().getActionByIndex(m_actionIndex++);
    m_view->setRoundLabel(fmt::format("{}/20", action.getCurRound() + 1));
    // Deaths and revivals are written into the record on the skip path too. Death wins if an
    // action reports both.
    if (action.isDead() || action.isReborn())
        record().setActorDead(action.getPetPos(), action.isDead());
    return action;
}

void QOR_BattleLogic::scheduleAfter(const QOR_BattleAction& action, bool mustKill)
{
    const float cutIn = mustKill ? QOR_BattleFighter::kCutInSeconds : 0;
    const QOR_BattleAction* following = record().getActionByIndex(m_actionIndex);
    // A last action that is a must-kill gets 1 + 1 seconds, any other 1; onBattleComplate() adds
    // another 0.5 before the result.
    if (!following)
        return m_container->runAfter(cutIn + kLastActionSeconds, [this] { onBattleComplate(); });

    // An attack on three targets leaves 2 here. The first reaction comes by the timer and lowers
    // it to 1, the second lowers it to 0, and each calls the next directly. The third finds 0 and
    // is timed as usual, so all three start together.
    if (m_pendingCount > 0) {
        --m_pendingCount;
        return nextAction();
    }
    const float delay = startTogether(action, *following, mustKill)
                            ? 0
                            : cutIn + pauseBetween(action.getSkillAction(), following->getSkillAction());
    m_container->runAfter(delay, [this] { nextAction(); });
    m_pendingCount = std::max(action.countTargets() - 1, 0);
}

void QOR_BattleLogic::hideSkipButton()
{
    m_view->hideSkipButton(m_info->getCanSkipBattle());
}

bool QOR_BattleLogic::skipBattle()
{
    if (!m_info->getCanSkipBattle()) {
        QOR_ResWindow::showMessage(battle::text::CannotSkip);
        return false;
    }
    // Stops the chain's waiting timer first, or it would fire after the skip. The closing timer
    // below is set later and so survives.
    m_container->stopAllActions();
    m_view->preSkipAction();
    while (m_actionIndex < record().getActionCount())
        m_view->skipAction(takeAction());
    m_stopped = true;
    m_view->onBattleComplated();
    m_container->runAfter(kLastActionSeconds, [this] { onBattleComplate(); });
    return true;
}

void QOR_BattleLogic::onBattleComplate()
{
    m_container->runAfter(kResultDelay, [this] { battleOver(); });
}

void QOR_BattleLogic::battleOver()
{
    m_over = true;
    m_view->onBattleComplated();
    // The prologue has no result window: its scene is replaced by role creation.
    if (!m_prologue)
        return showResult();
    instance<QOR_SystemAudio>().stopMusic();
    QOR_FunctionManager::removeUnusedResource();
    engine::scenes::replace(QOR_RoleLayerCreate::scene(), kToRoleCreation);
}

void QOR_BattleLogic::showResult()
{
    const bool won = record().getSuccessed();
    instance<QOR_SystemAudio>().playMusic(won ? music::Victory : music::Defeat, false);

    ResultWindow* window = nullptr;
    if (won)
        window = m_container->emplaceChild<QOR_ResultLayerWin>();
    else
        window = m_container->emplaceChild<QOR_ResultLayerLose>();
    if (!window)
        return;
    // The callback and the proxy are handed over before onResetWnd(), so both are in place when it
    // runs.
    window->setLeaveCallback(onLeaveClicked);
    window->setProxy(m_proxy);
    window->onResetWnd();
}

// Static, so it touches no member of the battle whose scene popToRoot() removes.
void QOR_BattleLogic::onLeaveClicked()
{
    instance<QOR_SystemAudio>().playMusic(music::Home);
    engine::scenes::popToRoot();
    QOR_FunctionManager::removeUnusedResource();
}

void QOR_BattleLogic::playRoleSound(u32 typeId)
{
    const QOR_PartnerTemplate* partner = findPartnerTemplate(typeId);
    if (partner && !partner->getVoice().empty())
        g_roleSound = instance<QOR_SystemAudio>().playSoundEx("sound/skill_slogan/" + partner->getVoice());
}

void QOR_BattleLogic::stopRoleSound()
{
    // At normal speed a cry is left to run out. The number is cleared as the sound is stopped, so
    // it is not stopped twice.
    if (g_roleSound != 0 && instance<QOR_GameController>().getBattleSpeed() > QOR_GameController::kNormalSpeed)
        instance<QOR_SystemAudio>().stopSound(std::exchange(g_roleSound, 0));
}
