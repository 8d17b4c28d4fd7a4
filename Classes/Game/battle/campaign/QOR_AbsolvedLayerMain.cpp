/*
 * Runs the campaign from the map to the battle and back: taps arrive through the callbacks handed
 * to child windows, become requests, and the replies update the progress records and redraw what
 * is open. The chosen chapter, stage and box stay in members between a request and its reply,
 * since the reply handlers take them from there. A won fight at the frontier moves the progress to
 * the next stage or chapter. Popups earned on the way wait in one queue, which starts when the
 * window is entered again and goes on as each popup closes.
 */
#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"

#include "Engine/services/Host.h"
#include "Engine/services/Settings.h"
#include "Game/battle/campaign/QOR_FunctionAbsolved.h"
#include "Game/battle/campaign/StageRules.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerChapterDetail.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerDungeon.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerPerfectRewad.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerSweep.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/campaign/map/QOR_AbsolveNodePage.h"
#include "Game/battle/campaign/map/QOR_ChapterDataSourceEx.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/StageOutcome.h"
#include "Game/battle/story/QOR_LayerStoryPlayer.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/shell/tutorial/TutorialHold.h"
#include "Game/shell/tutorial/TutorialPause.h"

#include <fmt/format.h>

#include <algorithm>

using namespace campaign;

namespace {

namespace tags {
// Story, BoxReward and Announcement double as ranks in the popup queue, where the smallest goes
// first, so changing a number changes the order shown. The other tags mark windows that never
// enter the queue.
constexpr int Story = 1;
constexpr int BoxReward = 3;
constexpr int NextChapterDialog = 4;
constexpr int Announcement = 5;
constexpr int BattleDaily = 100;
constexpr int ChapterDetail = 11120;
} // namespace tags

/// Up to this part of the tutorial, asking for a fight finishes the current step.
constexpr int kLastGuidedFightPart = 25;
/// The setting that says that the player has been told of a list's end.
constexpr std::string_view kClearanceKey = "Clearance";

bool hasDailyFightsLeft()
{
    const auto* controller = findFunction<QOR_FunctionBattleDaily>();
    return controller && controller->hasFightsLeft();
}

std::string nextEnergyText(const QOR_RoleData& role)
{
    if (role.getEnergy() >= role.getEnergyMax())
        return getMsg(text::EnergyFull);
    // Goes negative once the moment has passed, and the text is then empty until the role data
    // brings a new time. With 125 seconds left the text gets 2 and 5.
    const i64 seconds = i64(role.getNextEnergyTime()) - serverTime();
    return seconds < 0 ? "" : fillMsg(text::NextEnergy, seconds / 60, seconds % 60);
}

void showRoleHeader(bool visible)
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->setRoleHeaderVisble(visible);
}

void offerEnergy(Node* parent)
{
    instance<QOR_RechargeSystem>().goRecharge(role::Purchase::Energy, parent);
}

// The mission's name joins the list, chapter and stage, as in "1-10203/1020305". A lost fight
// begins the mission without completing it.
void reportFirstFight(Difficulty list, u32 chapterId, u32 stageId, bool won)
{
    constexpr int kQuestWon = 1;
    constexpr int kQuestLost = 2;
    const std::string mission = fmt::format("{}-{}/{}", int(list), chapterId, stageId);
    engine::host().notifyQuest(mission, won ? kQuestWon : kQuestLost, std::to_string(int(list)));
    engine::host().analytics().beginMission(mission);
    if (won)
        engine::host().analytics().completeMission(mission);
}

void showStageBattle(const QOR_DungeonTemplate& stage, const StageOutcome& outcome, bool canSkip)
{
    outcome.record->setBattleBG(stage.getBattleBG());
    const auto info = make<QOR_BattleInfo>(outcome.record, BattleType::Campaign,
                                           fillMsg(text::StageTitle, stage.getName(), stage.getDungeonLevel()),
                                           instance<QOR_RoleData>().getRoleName());
    info->setBossList(stage.getBossList());
    info->setCanSkipBattle(canSkip);
    showBattle(info, outcome.result);
}

} // namespace

QOR_AbsolvedLayerMain::QOR_AbsolvedLayerMain() : FeatureWindow("res/pve_main_layer.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pBtnNormal, m_pBtnHard, m_pBtnGod, m_pBtnBattleDaily, m_pDailyRedPoint, m_pNodeContainer, m_pTTFEnergy,
             m_pTTFNextEnergyTime);
    bindTap("onNormalClicked", [this] { onTabClicked(Difficulty::Normal); });
    bindTap("onHardClicked", [this] { onTabClicked(Difficulty::Hard); });
    bindTap("onGodClicked", [this] { onTabClicked(Difficulty::God); });
    bindTap("onBattleDailyClicked", [this] { onTabClicked(Difficulty::Daily); });
    onReply(msg::FightReply, &QOR_AbsolvedLayerMain::RecvBattleChanllenge);
    onReply(msg::ClaimBoxReply, &QOR_AbsolvedLayerMain::RecvBattlePerfectReward);
    onReply(msg::ProgressReply, &QOR_AbsolvedLayerMain::onProgress);
    onReply(msg::SweepReply, &QOR_AbsolvedLayerMain::RecvBattleDungeonRaids);
    onReply(role::msg::Level, &QOR_AbsolvedLayerMain::removeLoading);
    onReply(msg::ChapterReply, &QOR_AbsolvedLayerMain::onChapter);
}

QOR_AbsolvedLayerMain::~QOR_AbsolvedLayerMain() = default;

QOR_AbsolvedLayerMain* QOR_AbsolvedLayerMain::current()
{
    const QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    return scene ? engine::as<QOR_AbsolvedLayerMain>(scene->getCurrentFunctionWindow()) : nullptr;
}

QOR_BattleProgress* QOR_AbsolvedLayerMain::shownProgress()
{
    const QOR_FunctionAbsolved* function = findFunction<QOR_FunctionAbsolved>();
    return function ? function->getBattleProgress(m_nDifficulty) : nullptr;
}

void QOR_AbsolvedLayerMain::onFinishedInitialize()
{
    QOR_ResultDetail refusal;
    // m_nDifficulty is static and survives the last window, so it may name a list that is closed
    // to this player. Without the Hard list even a remembered God falls back to Normal. Daily does
    // too, because onResetWnd draws a list's map, while the daily battle is a child that only
    // showBattleDailyLayer makes.
    const bool hardIsOpen = instance<QOR_GameController>().getAbsolvedRestrictDetail(int(Difficulty::Hard), refusal);
    if (!hardIsOpen || m_nDifficulty == Difficulty::Daily)
        m_nDifficulty = Difficulty::Normal;
    // Must come before onResetWnd, which copies m_callbacks into the maker of the map's pages.
    // Pages made with an empty set would ignore taps without a word, as report skips unset
    // callbacks.
    m_callbacks = createCallbacks();
    onResetWnd();
    startTimer(&QOR_AbsolvedLayerMain::showStatus);
    startTimer(&QOR_AbsolvedLayerMain::followTutorial);
}

QOR_AbsolvedCallBackProcess QOR_AbsolvedLayerMain::createCallbacks()
{
    // Copies of these callbacks end up in the chapter source, which outlives this window, so each
    // one goes through guarded instead of binding a bare pointer.
    const auto bound = [this](auto method) { return guarded(std::bind_front(method, this)); };
    return {.onDungeon = bound(&QOR_AbsolvedLayerMain::onDungeonClicked),
            .onChapter = bound(&QOR_AbsolvedLayerMain::onChapterClicked),
            .onBox = bound(&QOR_AbsolvedLayerMain::onPerfectRewardClickd),
            .onClaimBox = bound(&QOR_AbsolvedLayerMain::onSendPerfectReward),
            .onCloseBox = bound(&QOR_AbsolvedLayerMain::onClosePerfectReward),
            .onChallenge = bound(&QOR_AbsolvedLayerMain::onChallengeClicked),
            .onSweep = bound(&QOR_AbsolvedLayerMain::onSweepClicked)};
}

void QOR_AbsolvedLayerMain::onEnter()
{
    // A story may have hidden it before the battle; the base would then hide it again when this window goes.
    showRoleHeader(true);
    FeatureWindow::onEnter();
    // Returning from a battle enters the window again, and this starts the popups that the fight's
    // reply has queued.
    showMsg();
}

void QOR_AbsolvedLayerMain::onTransitionFinished()
{
    if (m_nDifficulty != Difficulty::Daily)
        refreshChapterDetail();
}

void QOR_AbsolvedLayerMain::onProgress()
{
    removeLoading();
    onResetWnd();
}

void QOR_AbsolvedLayerMain::onChapter()
{
    removeLoading();
    enterChapter();
}

// The map and its tabs

void QOR_AbsolvedLayerMain::onResetWnd()
{
    QOR_ChapterDataSourceEx* pages = controller().getDataSource(m_nDifficulty);
    if (!pages)
        return showMessage(text::NoSuchList);
    // Fights, sweeps and boxes write to the progress taken here, the same object that the pages
    // draw from. It may be null, which is why the reply handlers test it.
    m_progress = shownProgress();

    pages->setUnitSize(QOR_AbsolveNodePage::getUnitSize());
    // The source is the controller's and outlives this window.
    pages->setCreateUnit([progress = m_progress, callbacks = m_callbacks](const RefPtr<QOR_ChapterPage>& page, int) {
        const auto node = make<QOR_AbsolveNodePage>(page, progress);
        if (node)
            node->SetCallBackProcess(callbacks);
        return node;
    });
    // Page numbers come from the frontier: chapter 10203 lies on page 2, so the count is 3.
    // Without progress the page is 0 and the count 1.
    pages->setMaxCount(pageOfChapter(m_progress ? m_progress->getChapterID() : 0) + 1);
    if (m_map)
        m_map->setSource(pages);
    else
        m_map = addTableView(*m_pNodeContainer, *pages);
    m_map->setBounces(false);

    updateMenuItemStatus();
    // Needs both the page count and m_map from above, as it clamps to the map's own limits.
    ContentOffset();
    showStatus();
}

void QOR_AbsolvedLayerMain::ContentOffset()
{
    const u32 frontier = m_progress ? m_progress->getChapterID() : 0;
    const u32 page = pageOfChapter(frontier);
    // The conversion to float comes before the subtraction, so page 0 gives -1 where an unsigned
    // number would wrap. For page 2 and a chapter at y = 70 the sum is 1 + 0.7 - 0.5 = 1.2 unit
    // heights, and the map moves by minus that. A chapter that is not found leaves the whole
    // number, and the clamp keeps either result within the map.
    float pagesBelowView = float(page) - 1;
    if (const auto* chapter = instance<QOR_AbsolvedConfigure>().queryChapterData(m_nDifficulty, page, frontier))
        pagesBelowView += chapter->getLocation().y / 100 - 0.5f;
    const float offset = -pagesBelowView * QOR_AbsolveNodePage::getUnitSize().height;
    m_map->setOffset({0, std::clamp(offset, m_map->minOffset().y, m_map->maxOffset().y)});
}

// Also runs on a timer, so the countdown and the red point change without a reply from the server.
void QOR_AbsolvedLayerMain::showStatus()
{
    const auto& role = instance<QOR_RoleData>();
    m_pDailyRedPoint->setVisible(hasDailyFightsLeft());
    m_pTTFEnergy->setText(fillMsg(text::Energy, role.getEnergy(), role.getEnergyMax()));
    m_pTTFNextEnergyTime->setText(nextEnergyText(role));
}

void QOR_AbsolvedLayerMain::followTutorial()
{
    if (!m_map)
        return;
    // Polls until the tutorial no longer holds the map, then ends its own timer. While no map has
    // been built it just tries again at the next tick.
    if (!tutorial::holdWhileGuiding(*m_map))
        stopTimer(&QOR_AbsolvedLayerMain::followTutorial);
}

void QOR_AbsolvedLayerMain::onTabClicked(Difficulty tab)
{
    if (tab == m_nDifficulty)
        return;
    // Asked before anything changes, so a refused tab leaves the shown list and its buttons as
    // they were.
    if (QOR_ResultDetail refusal; !instance<QOR_GameController>().getAbsolvedRestrictDetail(int(tab), refusal))
        return showMessage(refusal.message);
    if (tab == Difficulty::Daily)
        showBattleDailyLayer();
    else
        showList(tab);
}

void QOR_AbsolvedLayerMain::showList(Difficulty list)
{
    // The map would keep its chapters, and their fights would be sent under the wrong difficulty.
    if (!controller().getDataSource(list))
        return showMessage(text::NoSuchList);
    // onResetWnd reads the list from this member, so it has to be set first.
    m_nDifficulty = list;
    onResetWnd();
    removeBattleDailyLayer();
}

void QOR_AbsolvedLayerMain::showBattleDailyLayer()
{
    const auto daily = QOR_FunctionManager::getInstance()->createFunctionMainWnd(FunctionType::BattleDaily);
    if (!daily)
        return;
    daily->setTag(tags::BattleDaily);
    m_pNodeContainer->addChild(daily);
    // Changes only once the daily window exists; if none could be made, the list stays selected.
    // The map is not removed but stays in the same container, ready for showList.
    m_nDifficulty = Difficulty::Daily;
    updateMenuItemStatus();
}

void QOR_AbsolvedLayerMain::removeBattleDailyLayer()
{
    m_pNodeContainer->removeChildByTag(tags::BattleDaily);
}

void QOR_AbsolvedLayerMain::updateMenuItemStatus()
{
    m_pBtnNormal->setEnabled(m_nDifficulty != Difficulty::Normal);
    m_pBtnHard->setEnabled(m_nDifficulty != Difficulty::Hard);
    m_pBtnGod->setEnabled(m_nDifficulty != Difficulty::God);
    m_pBtnBattleDaily->setEnabled(m_nDifficulty != Difficulty::Daily);
}

// A chapter

void QOR_AbsolvedLayerMain::pushChild(const auto& window)
{
    // Callers pass the result of make unchecked, and a null window ends here. The callbacks are
    // set before the window is pushed, so it never shows without them.
    if (!window)
        return;
    window->SetCallBackProcess(m_callbacks);
    pushWindow(window);
}

QOR_BattleChpterInfo& QOR_AbsolvedLayerMain::chapterRecord() const
{
    // Dereferences both members, so a chapter must have been chosen on a map that has progress.
    // The result is a reference into that progress, and changes made through it are kept there.
    return m_progress->queryBattleChapterInfoByChapterID(m_chapter->getChapterId());
}

u8 QOR_AbsolvedLayerMain::bestScoreOfStage() const
{
    const QOR_Dungeon* record = chapterRecord().queryDungeon(m_stage->getID());
    // A stage without a record counts as 0, the same as one fought but not yet won. Callers
    // therefore read "above 0" as "won before". Needs m_stage as well as what chapterRecord needs.
    return record ? record->getBestScore() : 0;
}

void QOR_AbsolvedLayerMain::onChapterClicked(QOR_ChapterData& chapter)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    onChapterClicked2(chapter);
}

void QOR_AbsolvedLayerMain::onChapterClicked2(QOR_ChapterData& chapter)
{
    // The argument may be the very object that m_nextChapter holds, when the player comes from the
    // next-chapter dialog. Taking the reference here before clearing m_nextChapter keeps it alive.
    m_chapter = &chapter;
    m_nextChapter = nullptr;
    m_stage = nullptr;
    // A chapter whose stages are known opens at once. Otherwise they are requested, and onChapter
    // opens it when the reply comes.
    if (chapterRecord().hasDungeons())
        return enterChapter();
    showLoading();
    QOR_FunctionAbsolved::SendBattleInfo(m_nDifficulty, chapter.getChapterId());
}

void QOR_AbsolvedLayerMain::enterChapter()
{
    // A chapter reply also leads here, and it may come when no chapter has been chosen.
    if (!m_chapter || !m_progress)
        return;
    const auto detail = controller().makeWindow<QOR_AbsolvedLayerChapterDetail>(m_chapter, m_progress);
    if (!detail)
        return;
    // The new window is made before the old one goes, so a failure leaves the old one open.
    // Popping it first also keeps the tag unique for the lookups by tag.
    popChildWindow(tags::ChapterDetail);
    detail->setTag(tags::ChapterDetail);
    pushChild(detail);
    detail->onResetWnd();
}

bool QOR_AbsolvedLayerMain::isChapterDetailShow() const
{
    return childByTag(tags::ChapterDetail) != nullptr;
}

void QOR_AbsolvedLayerMain::refreshChapterDetail()
{
    if (auto* detail = engine::as<QOR_AbsolvedLayerChapterDetail>(childByTag(tags::ChapterDetail)))
        detail->onResetWnd();
}

void QOR_AbsolvedLayerMain::onDungeonClicked(QOR_DungeonTemplate& stage)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    pushChild(make<QOR_AbsolvedLayerDungeon>(&stage));
}

// Star boxes and sweeps

void QOR_AbsolvedLayerMain::onPerfectRewardClickd(QOR_ChapterData& chapter, u8 box)
{
    using enum QOR_AbsolvedLayerPerfectRewad::State;
    // Kept for the reply, whose handler reads nothing but a result; the request itself names the
    // stars needed and not the box.
    m_box = box;
    // If a box needs 15 stars, 14 give Locked and 15 give Claimable, or Taken once it has been
    // opened.
    const bool earned = chapterRecord().getAllStar() >= chapter.getStarNum(box);
    const auto earnedState = chapterRecord().isBoxTaken(box) ? Taken : Claimable;
    pushChild(make<QOR_AbsolvedLayerPerfectRewad>(&chapter, earned ? earnedState : Locked, box));
}

void QOR_AbsolvedLayerMain::onSendPerfectReward(QOR_ChapterData& chapter, u8 starNeed)
{
    m_chapter = &chapter;
    showLoading();
    QOR_FunctionAbsolved::SendBattlePerfectReward(chapter.getChapterId(), starNeed);
}

void QOR_AbsolvedLayerMain::RecvBattlePerfectReward(QOR_MsgBuffer& reply)
{
    removeLoading();
    static constexpr ResultText kOutcomes[] = {{BoxResult::Opened, text::BoxOpened},
                                               {BoxResult::NeedsStars, text::BoxNeedsStars},
                                               {BoxResult::OpenedBefore, text::BoxOpenedBefore}};
    const auto result = reply.next<BoxResult>();
    if (result == BoxResult::Opened && m_chapter && m_progress) {
        chapterRecord().setBoxTaken(m_box);
        pushMsg(QOR_LayerIconRewardMore::create(m_chapter->getBoxRewards(m_box)), tags::BoxReward);
        // No battle follows a claim, so the queue has to be started by hand.
        showMsg();
        refreshChapterDetail();
    }
    showResult(result, kOutcomes);
}

void QOR_AbsolvedLayerMain::onSweepClicked(QOR_DungeonTemplate& stage)
{
    // Set before the checks, because bestScoreOfStage reads it. The checks here only save a
    // request: the server judges again and can still refuse.
    m_stage = &stage;
    if (QOR_ResultDetail refusal; !instance<QOR_GameController>().getSweepRestrictDetail(refusal))
        return showMessage(refusal.message);
    if (!hasFightEnergy())
        return offerEnergy(this);
    if (bestScoreOfStage() != kMostStars)
        return showMessage(text::SweepNeedsStars);
    showLoading();
    QOR_FunctionAbsolved::SendBattleDungeonRaids(stage.getID());
}

void QOR_AbsolvedLayerMain::RecvBattleDungeonRaids(QOR_MsgBuffer& reply)
{
    removeLoading();
    static constexpr ResultText kRefusals[] = {{SweepResult::NoTimesLeft, text::NoTimesLeft},
                                               {SweepResult::NeedsEnergy, text::SweepNeedsEnergy},
                                               {SweepResult::NeedsStars, text::SweepNeedsStars},
                                               {SweepResult::NeedsLevel, text::SweepNeedsLevel},
                                               {SweepResult::Locked, text::SweepLocked}};
    if (const auto result = reply.next<SweepResult>(); result != SweepResult::Swept)
        return showResult(result, kRefusals);
    const auto window = make<QOR_AbsolvedLayerSweep>();
    if (!window)
        return;
    // Reads on in the same buffer from just behind the result. The number of rewards is known only
    // after this, so the times used must be counted below it: five rewards use up five times.
    window->RecvBattleDungeonRaids(reply);
    if (QOR_Dungeon* record = m_stage && m_progress ? chapterRecord().queryDungeon(m_stage->getID()) : nullptr)
        record->useTimes(window->getRewardLength());
    // A sweep can raise the level, and no return from a battle would show what that has opened.
    window->setDialogCloseCallBack(guarded([this] { showMsg(); }));
    pushWindow(window);
}

// Fights

void QOR_AbsolvedLayerMain::onChallengeClicked(QOR_DungeonTemplate& stage)
{
    m_stage = &stage;
    if (!hasFightEnergy())
        return offerEnergy(QOR_SceneMain::getCurrentInstance()->getRoleHeader());
    // A second tap keeps the pause already held. It ends in abandonChallenge or when the fight's
    // reply arrives.
    if (!m_tutorialPause)
        m_tutorialPause = std::make_unique<TutorialPause>("QOR_AbsolvedLayerMain");
    // The opening story plays only while the stage has never been won. If one starts, playPlot
    // returns true and the request waits until the story ends.
    if (bestScoreOfStage() > 0 || !playPlot())
        requestBattle();
}

RefPtr<QOR_LayerStoryPlayer> QOR_AbsolvedLayerMain::tryCreateStoryPlayer(StoryMoment moment) const
{
    const auto story = QOR_LayerStoryPlayer::createFor(int(m_stage->getID()), int(moment));
    // Hides the header as soon as a story exists, even if it is only queued. onEnter,
    // onPopupClosed and abandonChallenge bring it back.
    if (story)
        showRoleHeader(false);
    return story;
}

bool QOR_AbsolvedLayerMain::playPlot()
{
    const auto story = tryCreateStoryPlayer(StoryMoment::BeforeFight);
    if (!story)
        return false;
    story->setTarget(guarded([this] { requestBattle(); }));
    QOR_SceneMain::getCurrentInstance()->pushMsg(story);
    return true;
}

void QOR_AbsolvedLayerMain::requestBattle()
{
    // If no reply comes in time, the pause is released and the header shown again, just as after a
    // refusal.
    showLoading(kReplySeconds, guarded([this] { abandonChallenge(); }));
    QOR_FunctionAbsolved::SendBattleChanllenge(m_nDifficulty, m_stage->getID());

    auto& guide = instance<QOR_TutorialManager>();
    const QOR_TutorialTemplete* step = guide.getCurrentStep();
    // Part 25 still completes the step here; from part 26 on, asking for a fight leaves the
    // tutorial alone.
    if (!guide.isTutorialFinished() && step && step->getPart() <= kLastGuidedFightPart)
        guide.trigpetComplete(true);
}

void QOR_AbsolvedLayerMain::abandonChallenge()
{
    m_tutorialPause.reset();
    showRoleHeader(true);
}

void QOR_AbsolvedLayerMain::RecvBattleChanllenge(QOR_MsgBuffer& reply)
{
    removeLoading();
    static constexpr ResultText kRefusals[] = {{FightResult::NeedsEnergy, text::FightNeedsEnergy},
                                               {FightResult::NoTimesLeft, text::NoTimesLeft},
                                               {FightResult::Locked, text::FightLocked},
                                               {FightResult::Refused, text::FightRefused}};
    if (const auto result = reply.next<FightResult>(); result != FightResult::Fought || !m_stage || !m_progress) {
        abandonChallenge();
        return showResult(result, kRefusals);
    }
    m_tutorialPause.reset();

    const StageOutcome outcome(reply);
    const bool won = outcome.record->getSuccessed();
    // Whether the battle can be skipped depends on earlier wins, so it is asked before recordFight
    // stores this one.
    showStageBattle(*m_stage, outcome, bestScoreOfStage() > 0);
    recordFight(won, outcome.result->getStar());
    // Only a fight at the frontier can move the progress. Replaying an earlier stage changes its
    // record and nothing more.
    if (m_progress->getDungeonID() == m_stage->getID()) {
        if (won)
            chanllengeDungeonSuccess(m_stage->getID());
        onResetWnd();
    }
    refreshChapterDetail();
}

void QOR_AbsolvedLayerMain::recordFight(bool won, u8 stars)
{
    const u32 stageId = m_stage->getID();
    // Read before a record is added, since the new record already holds this fight's stars. A
    // first win with 2 stars then compares 2 with 0 and counts as an improvement.
    const u8 bestBefore = bestScoreOfStage();
    if (!chapterRecord().queryDungeon(stageId)) {
        chapterRecord().addDungeon(make<QOR_Dungeon>(stageId, m_stage->getMaxTimes(), stars));
        reportFirstFight(m_nDifficulty, m_chapter->getChapterId(), stageId, stars > 0);
        if (stars > 0)
            queueVictoryStory();
    }
    QOR_Dungeon& record = *chapterRecord().queryDungeon(stageId);
    // A defeat uses up no attempt. A win never lowers the best: 1 star after a best of 2 leaves 2,
    // and the map is not redrawn.
    if (won) {
        record.useTimes(1);
        record.setBestScore(std::max(stars, bestBefore));
    }
    if (record.getBestScore() > bestBefore) {
        checkPerfectReward();
        onResetWnd();
    }
}

void QOR_AbsolvedLayerMain::queueVictoryStory()
{
    const auto story = tryCreateStoryPlayer(StoryMoment::AfterFirstWin);
    if (!story)
        return;
    // While the tutorial is unfinished, the flag makes showMsg keep the role header hidden. The
    // story's end clears it.
    if (auto& guide = instance<QOR_TutorialManager>(); !guide.isTutorialFinished())
        guide.setIsGuiding(true);
    story->setTarget(guarded([this] {
        // No pointer need follow, and the lists would stay locked until one had come and gone.
        instance<QOR_TutorialManager>().setIsGuiding(false);
        refreshChapterDetail();
        onPopupClosed();
    }));
    pushMsg(story, tags::Story);
}

void QOR_AbsolvedLayerMain::checkPerfectReward()
{
    // Reached only when a best score has risen, so repeating a stage at its best does not add the
    // chapter again.
    if (chapterRecord().getBattleStar() == kMostStars)
        controller().addPerfectChapterID(m_chapter->getChapterId());
}

// The frontier

void QOR_AbsolvedLayerMain::chanllengeDungeonSuccess(u32 stageId)
{
    const std::optional<u32> next = instance<QOR_AbsolvedConfigure>().stageAfter(stageId);
    if (!next) {
        // The frontier stays on the last stage, so each further win there comes back to this
        // point. The setting limits the message to the first time, and a win that finds a next
        // stage clears it again.
        if (!engine::settings::getBool(kClearanceKey))
            showMessage(text::Congratulations, text::AllCleared, common::text::Ok, "", {});
        engine::settings::setBool(kClearanceKey, true);
        return;
    }
    engine::settings::setBool(kClearanceKey, false);
    // From 1020305 to 1020306 the chapter stays 10203 and only the stage moves. From 1020305 to
    // 1020401 it becomes 10204, and the new chapter is offered.
    if (chapterOfStage(*next) == chapterOfStage(stageId))
        return m_progress->setDungeonID(*next);
    showGoNextChapter();
    ChanllengeNewChapter(chapterOfStage(*next), *next);
}

void QOR_AbsolvedLayerMain::ChanllengeNewChapter(u32 chapterId, u32 stageId)
{
    m_progress->setChapterID(chapterId);
    m_progress->setDungeonID(stageId);
    // m_chapter stays on the cleared chapter, which the open detail window still shows. The new
    // one waits here until the player accepts the dialog.
    m_nextChapter = instance<QOR_AbsolvedConfigure>().getChapterDataById(chapterId, m_nDifficulty);
}

void QOR_AbsolvedLayerMain::showGoNextChapter()
{
    const auto dialog = make<QOR_LayerDialogMessage>();
    if (!dialog)
        return;
    // This dialog is pushed past the queue, so no onPopupClosed follows it. Staying must start the
    // waiting popups itself, as onNextChapterClicked does for the other choice.
    const Callback stay = guarded([this] { showMsg(); });
    dialog->setTitle(getMsg(text::Congratulations));
    dialog->setShowDetail(getMsg(text::Stay), getMsg(text::NextChapter),
                          QOR_LayerDialogMessage::createMessage(fillMsg(text::ChapterCleared, m_chapter->getName())),
                          stay, guarded([this] { onNextChapterClicked(); }), stay);
    dialog->setTag(tags::NextChapterDialog);
    pushWindow(dialog);
}

void QOR_AbsolvedLayerMain::onNextChapterClicked()
{
    popChildWindow(tags::ChapterDetail);
    showMsg();
    // Null if the configuration has no such chapter, or if the player has opened another one since
    // the win.
    if (m_nextChapter)
        onChapterClicked2(*m_nextChapter);
}

// The popup queue

void QOR_AbsolvedLayerMain::announce(const RefPtr<QOR_ResWindow>& popup)
{
    // Inside the campaign the popup is only queued, and a later showMsg brings it up. With no main
    // scene at all it is dropped.
    if (QOR_AbsolvedLayerMain* window = current())
        window->pushMsg(popup, tags::Announcement);
    else if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushMsg(popup);
}

void QOR_AbsolvedLayerMain::pushMsg(const RefPtr<QOR_ResWindow>& popup, int tag)
{
    // Reward and story makers may return null, and nothing is queued then. The popup does not show
    // until someone calls showMsg.
    if (!popup)
        return;
    popup->setTag(tag);
    popup->setDialogCloseCallBack(guarded([this] { onPopupClosed(); }));
    m_popups.push_back(popup);
}

void QOR_AbsolvedLayerMain::showMsg()
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    if (m_popups.empty() || !scene)
        return;
    // Among equal tags the first one queued wins, so tags 5, 3, 5 show as 3 and then the two 5s in
    // their order of arrival.
    const auto first = std::ranges::min_element(m_popups, {}, &Node::tag);
    // Holds its own reference, because the erase below drops the queue's.
    const RefPtr<Node> popup = *first;
    m_popups.erase(first);
    scene->pushMsg(popup);

    auto& guide = instance<QOR_TutorialManager>();
    if (popup->tag() == tags::Story || (!guide.isTutorialFinished() && guide.getIsGuiding()))
        showRoleHeader(false);
}

void QOR_AbsolvedLayerMain::onPopupClosed()
{
    showRoleHeader(true);
    showMsg();
}
