/*
 * Turns taps on the trainer road's page into requests and the replies into a redraw followed by a
 * message, a battle, a reward or the automatic run. The map hands stage and box taps back through
 * callbacks, while the other buttons are bound in the constructor. Progress is read from the
 * controller at each redraw and not stored here; only the battle background is kept between a tap
 * and its reply. Requests put up the loading indicator, and each reply handler takes it down
 * before it reads the result.
 */
#include "Game/battle/road/QOR_TrainerRoadLayerMain.h"

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultTrainerProxy.h"
#include "Game/battle/road/QOR_FunctionTrainerRoad.h"
#include "Game/battle/road/QOR_LayerAutomaticTrainer.h"
#include "Game/battle/road/QOR_TrainerRoadDungeon.h"
#include "Game/battle/road/QOR_TrainerRoadLayerMap.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/net/OptionalRecord.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/social/mail/QOR_MailReward.h"

#include <algorithm>

using namespace road;

namespace {

/// How much further up the road the view goes once the stage is passed and its box waits.
constexpr float kBoxLead = 300;
constexpr float kScrollSeconds = 1;

constexpr ResultText kResetResults[] = {{ResetResult::Reset, text::ResetDone},
                                        {ResetResult::NoResetsLeft, text::NoResetsLeft}};
// `Fought` has no row, because onFightReply starts the battle instead of showing a text.
constexpr ResultText kFightRefusals[] = {{FightResult::NotUnlocked, text::NotUnlocked},
                                         {FightResult::AlreadyBeaten, text::AlreadyBeaten}};
constexpr ResultText kExtraFightRefusals[] = {{FightResult::NotUnlocked, text::NotUnlocked}};
constexpr ResultText kBoxRefusals[] = {{BoxResult::NotUnlocked, text::NotUnlocked},
                                       {BoxResult::Claimed, text::Claimed}};

} // namespace

QOR_TrainerRoadLayerMain::QOR_TrainerRoadLayerMain()
    : FeatureWindow("res/road_layer_background.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pResetTimes, m_pNodeMap, m_pNodeExt);
    QOR_TAP(onResetClicked, onExtClicked, onAdjustFormationClicked, onAutomaticClicked);
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::World); });
    // This handler takes no buffer: the page redraws from what the controller holds.
    onReply(msg::InfoReply, &QOR_TrainerRoadLayerMain::onRoadChanged);
    onReply(msg::ResetReply, &QOR_TrainerRoadLayerMain::onResetReply);
    onReply(msg::FightReply, &QOR_TrainerRoadLayerMain::onFightReply);
    onReply(msg::ExtraFightReply, &QOR_TrainerRoadLayerMain::onExtraFightReply);
    onReply(msg::BoxReply, &QOR_TrainerRoadLayerMain::onBoxReply);
    onReply(msg::StartRunReply, &QOR_TrainerRoadLayerMain::onStartRunReply);
}

QOR_TrainerRoadLayerMain::~QOR_TrainerRoadLayerMain() = default;

bool QOR_TrainerRoadLayerMain::init()
{
    // Without its map, whose missing layout has been logged, the road cannot be shown.
    return FeatureWindow::init() && m_map;
}

void QOR_TrainerRoadLayerMain::onFinishedInitialize()
{
    // On failure m_map stays null, which makes init() fail as well.
    m_map = make<QOR_TrainerRoadLayerMap>(&controller());
    if (!m_map)
        return;
    // The nodes for stages and boxes are created here, so this has to come before onResetWnd()
    // gives them their status. The box callback ignores its argument, since the request names no
    // box.
    m_map->SetProcess({.onStage = [this](const QOR_TrainerRoadDungeon& stage) { RoadDungeonClicked(stage); },
                       .onBox = [](const QOR_TrainerRoadRewardBox&) { RoadBoxClicked(); }});
    m_view = m_pNodeMap->emplaceChild<ScrollView>(engine::screenSize());
    m_view->setBounces(false);
    m_view->setContainer(m_map);
    // Starts at the foot of the road, from where onResetWnd() scrolls to the current stage.
    m_view->setOffset({});
    onResetWnd();
}

void QOR_TrainerRoadLayerMain::onResetWnd()
{
    // The map goes first, because it finds the current stage's node that scrollToCurrentStage()
    // then reads.
    m_map->onResetWnd();
    NSGameHelper::setNumber(m_pResetTimes, controller().getResetTimes());
    m_pNodeExt->setVisible(controller().getExtID() != 0);
    scrollToCurrentStage();
}

void QOR_TrainerRoadLayerMain::scrollToCurrentStage()
{
    // Ends a scroll still running on the map, so that two of them don't compete after quick
    // successive redraws.
    m_map->stopAllActions();
    const Node* stage = m_map->getActivtedNode();
    if (!stage)
        return;
    // Moving the map down brings higher stages into view, so offsets are mostly negative. In a
    // view 960 high, an unbeaten stage at y 1500 gives 480 - 1500 = -1020; once passed, its focus
    // is 1800 and the offset -1320. A stage at y 200 would give 280, which the clamp cuts to the
    // view's maximum so that the map's edge is not pulled into sight.
    const float focus = stage->position().y + (controller().getStatus() == ERoadDungeonStatus::Passed ? kBoxLead : 0);
    const float centring = m_view->size().height / 2 - focus;
    m_view->animateOffset({0, std::clamp(centring, m_view->minOffset().y, m_view->maxOffset().y)}, kScrollSeconds);
}

void QOR_TrainerRoadLayerMain::RoadDungeonClicked(const QOR_TrainerRoadDungeon& stage)
{
    showLoading();
    // The fight reply reaches startBattle() without the stage's row, so its background is kept
    // from the tap.
    m_battleBackground = stage.getBattleBG();
    controller().send_road_fight(stage.getName());
}

void QOR_TrainerRoadLayerMain::RoadBoxClicked()
{
    showLoading();
    QOR_FunctionTrainerRoad::send_road_box();
}

void QOR_TrainerRoadLayerMain::onResetClicked()
{
    // On an unbeaten first stage there is no progress to undo, so neither the question nor the
    // request follows.
    if (controller().getCurID() == kFirstStageId && controller().getStatus() == ERoadDungeonStatus::NotPassed)
        return showMessage(text::NothingToReset);
    showMessage(text::ResetTitle, text::ResetQuestion, common::text::Cancel, common::text::Ok, {}, [] {
        showLoading();
        QOR_FunctionTrainerRoad::send_road_reset();
    });
}

void QOR_TrainerRoadLayerMain::onExtClicked()
{
    showLoading();
    // No stage row is involved, so the opponent's name comes from the text table. The background
    // stays that of the last tapped stage, or empty if none was tapped on this page.
    controller().send_road_fight_ext(getMsg(text::ExtraOpponent));
}

void QOR_TrainerRoadLayerMain::onAdjustFormationClicked()
{
    if (auto* formation = findFunction<QOR_FunctionFormation>())
        pushWindow(formation->createTeamSetting());
}

void QOR_TrainerRoadLayerMain::onAutomaticClicked()
{
    showLoading();
    QOR_FunctionTrainerRoad::send_road_automatic();
}

void QOR_TrainerRoadLayerMain::onRoadChanged()
{
    removeLoading();
    onResetWnd();
}

void QOR_TrainerRoadLayerMain::onResetReply(QOR_MsgBuffer& reply)
{
    onRoadChanged();
    showResult(reply.next<ResetResult>(), kResetResults);
}

void QOR_TrainerRoadLayerMain::onFightReply(QOR_MsgBuffer& reply)
{
    onRoadChanged();
    if (const auto result = reply.next<FightResult>(); result != FightResult::Fought)
        return showResult(result, kFightRefusals);
    // The outcome and the extra stage, which the controller has read.
    reply.skip<u8, u8>();
    // The buffer is read in sequence, so it must stand exactly at the battle record here.
    startBattle(reply);

    // The dialog waits on this scene until the battle is over.
    if (controller().getExtID() != 0 && controller().getMysteryDisplayStatus()) {
        // Cleared before the dialog goes up, so that later fights don't repeat the offer until the
        // flag is set again.
        controller().setMysteryDisplayStatus(false);
        showMessage(text::ExtraTitle, text::ExtraOffer, common::text::Ok);
    }
}

void QOR_TrainerRoadLayerMain::onExtraFightReply(QOR_MsgBuffer& reply)
{
    onRoadChanged();
    if (const auto result = reply.next<FightResult>(); result != FightResult::Fought)
        return showResult(result, kExtraFightRefusals);
    // One byte precedes the record here, against two in onFightReply.
    reply.skip<u8>();
    startBattle(reply);
}

void QOR_TrainerRoadLayerMain::onBoxReply(QOR_MsgBuffer& reply)
{
    onRoadChanged();
    showResult(reply.next<BoxResult>(), kBoxRefusals);
    // The reward follows the result in the buffer and is optional; without one no window opens.
    if (const auto reward = readOptional<QOR_MailReward>(reply))
        pushWindow(QOR_LayerIconRewardMore::create(reward->getAllReward()));
}

void QOR_TrainerRoadLayerMain::onStartRunReply(QOR_MsgBuffer& reply)
{
    // No redraw here: starting a run only opens its window.
    removeLoading();
    if (!reply.next<bool>())
        return showMessage(text::CannotRun);
    const auto run = controller().makeWindow<QOR_LayerAutomaticTrainer>();
    if (!run)
        return;
    run->setCurID(controller().getCurID());
    pushWindow(run);
}

void QOR_TrainerRoadLayerMain::startBattle(QOR_MsgBuffer& reply)
{
    // The record comes before the reward in the buffer, so the order of the two reads is fixed.
    // Without a record there is nothing to play, and the reward stays unread.
    const auto record = readOptional<QOR_BattleData>(reply);
    if (!record)
        return;
    record->setBattleBG(m_battleBackground);
    const auto outcome = std::make_shared<QOR_ResultTrainerProxy>();
    outcome->setMailReward(readOptional<QOR_MailReward>(reply));
    showBattle(make<QOR_BattleInfo>(record, BattleType::Campaign, controller().getLastFightName(),
                                    instance<QOR_RoleData>().getRoleName()),
               outcome);
}
