/*
 * Runs the expedition's map window: it asks for the day's state, draws the road from it and
 * answers the replies to fights, prizes, restarts, rebirths and openings. The state is held by
 * QOR_FunctionCrusade and may be null, so the handlers fetch it anew through today() and check it.
 * A list reply leads to onResetWnd, which builds or reloads the table and then scrolls to the
 * current stage. A stage is fought by way of showOpponent, which remembers the chapter and opens
 * the opponent's window, and the result returns through onFightReply. That handler starts the
 * battle scene and, after a win, moves the state on by one.
 */
#include "Game/battle/expedition/QOR_CrusadeLayerMain.h"

#include "Game/battle/expedition/QOR_CrusadeChapterDataSourceEx.h"
#include "Game/battle/expedition/QOR_CrusadeLayerCardInfo.h"
#include "Game/battle/expedition/QOR_CrusadeLayerSkip.h"
#include "Game/battle/expedition/QOR_CrusadeNewDay.h"
#include "Game/battle/expedition/QOR_CrusadeNodePage.h"
#include "Game/battle/expedition/QOR_CrusadeServerChapterData.h"
#include "Game/battle/expedition/QOR_FunctionCrusade.h"
#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultRecordProxy.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/OptionalRecord.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/reward/RewardViews.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

using namespace expedition;

QOR_CrusadeLayerMain::QOR_CrusadeLayerMain() : FeatureWindow("res/crusade_main_layer.ccbi")
{
    QOR_BIND(m_pNodeContainer, m_pRestartBtn, m_pTTFResetTime, m_pTTFTodayCount, m_pBornAmition);
    QOR_TAP(onCloseClicked, onHelpClicked, onRestartCliceked, onRebornCliceked, onAdjustFormationClicked,
            onSetSkipClicked);
    onReply(msg::FightReply, &QOR_CrusadeLayerMain::onFightReply);
    onReply(msg::ListReply, &QOR_CrusadeLayerMain::onListReply);
    onReply(msg::ResetReply, &QOR_CrusadeLayerMain::onResetReply);
    onReply(msg::RewardReply, &QOR_CrusadeLayerMain::onRewardReply);
    onReply(msg::OpenReply, &QOR_CrusadeLayerMain::onOpenReply);
    onReply(msg::RebirthReply, &QOR_CrusadeLayerMain::onRebirthReply);
}

void QOR_CrusadeLayerMain::onFinishedInitialize()
{
    if (const auto beacon = loadSingleCcb("res/QV_UI_tx_Expedition_fuhuo.ccbi")) {
        beacon->setScale(0.5f);
        m_pBornAmition->addChild(beacon);
    }
    // Hidden until onResetWnd knows from the day's state whether the lineup has fallen.
    m_pBornAmition->setVisible(false);

    showLoading();
    QOR_FunctionCrusade::SendCrusadeList();
}

void QOR_CrusadeLayerMain::onEnter()
{
    FeatureWindow::onEnter();
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    // Despite its name, getIsAlive is true for a fallen lineup, as onRebornCliceked shows too. The
    // flag keeps the offer of a rebirth from appearing when the window is entered before any
    // fight.
    if (m_fightReturned && today && today->getIsAlive()) {
        m_fightReturned = false;
        runAfter(0.1f, openBornLayer);
    }
}

void QOR_CrusadeLayerMain::onResetWnd()
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    // Without the day's state there is nothing to draw. The list reply calls this again once the
    // state is there.
    if (!today)
        return;
    QOR_CrusadeChapterDataSourceEx* source = controller().getDataSource();
    if (!source)
        return showMessage("远征的xml数据为空!!!");
    if (today->getIsFirst())
        pushWindow(QOR_CrusadeNewDay::create());

    // The table is built on the first call only. Later calls keep it and have it ask for its cells
    // again.
    if (m_table) {
        m_table->reload();
    } else {
        // Cell size, cell maker and page limit are set before the table is made from the source,
        // so that it never sees a source half set up.
        source->setUnitSize(QOR_CrusadeNodePage::getUnitSize());
        source->setCreateUnit(std::bind_front(&QOR_CrusadeLayerMain::createCrusadePageUnit, this));
        source->setMaxCount(kPageCount);
        m_table = addTableView(*m_pNodeContainer, *source);
        m_table->setBounces(false);
    }
    // Has to come after the table exists, because it sets the offset on m_table.
    ContentOffset(today->getCurBattleID());

    m_pTTFTodayCount->setText(std::to_string(today->getAttrAdd()));
    m_pTTFResetTime->setText(std::to_string(today->getKeyNum()));
    m_pBornAmition->setVisible(today->getIsAlive());
}

RefPtr<Node> QOR_CrusadeLayerMain::createCrusadePageUnit(const RefPtr<QOR_CrusadePageData>& page, int)
{
    // The pages get callbacks instead of the window itself. The two that capture this are wrapped
    // by guarded, while openBornLayer is static and touches no window.
    return QOR_CrusadeNodePage::create(
        page, {.push = guarded([this](const RefPtr<Node>& popup) { pushWindow(popup); }),
               .showOpponent = guarded([this](QOR_CrusadeChapterData* chapter) { showOpponent(chapter); }),
               .offerRebirth = openBornLayer});
}

void QOR_CrusadeLayerMain::ContentOffset(int battleNumber)
{
    // Clamping keeps 0 from wrapping round in the unsigned type, and keeps the number that follows
    // the last win on the map: 47 is treated as 46. Battle 20 has 19 stages before it, which gives
    // page 1 and place 3.
    const auto stagesBefore = std::size_t(std::clamp(battleNumber, 1, kLastStage) - 1);
    const std::size_t page = stagesBefore / kStagesPerPage;
    // Dereferenced unchecked, as onResetWnd has already returned if there is no source.
    const QOR_CrusadeChapterDataSourceEx& source = *controller().getDataSource();
    const Size unit = source.getUnitSize();

    float height = float(page) * unit.height;
    // If the table lacks this place, the height stays at the lower edge of the page, and the view
    // still lands near the stage.
    if (const auto* chapter = source.getPageList().getChapter(page, stagesBefore % kStagesPerPage))
        height += std::trunc(chapter->positionOn(unit).y);
    // The offset is negative once the road has to move down. With a view 800 high and a stage at
    // 1300, it is 400 - 1300 = -900.
    const float centred = std::trunc(m_pNodeContainer->size().height / 2 - std::trunc(height));
    // Stops at both ends of the road. A stage at height 100 would ask for +300 in a view 800 high
    // and gets 0, and near the top minOffset holds the table back.
    m_table->setOffset({0, std::max(m_table->minOffset().y, std::min(centred, 0.0f))});
}

void QOR_CrusadeLayerMain::showOpponent(QOR_CrusadeChapterData* chapter)
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    const QOR_CrusadeServerChapterData* stage = today ? today->currentStage() : nullptr;
    if (!chapter || !stage)
        return;
    // Remembered for onFightReply, which takes the battle's background from this chapter.
    controller().setCurChapterData(chapter);
    // The answer goes to the window pushed next, whose onOpponent fills in the lineup and ends the
    // loading.
    QOR_FunctionCrusade::SendCrusadeCardInfo(stage->getRoleID());
    pushWindow(QOR_CrusadeLayerCardInfo::create(controller(), *chapter));
    showLoading();
}

void QOR_CrusadeLayerMain::openBornLayer()
{
    // The cost and the bonus in the offer come from the day's state, so nothing is offered without
    // it. The request is sent only on confirmation.
    if (const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today()) {
        showMessage(text::Rebirth, fillMsg(text::RebirthOffer, today->getReBornNeed(), today->getReBornAttr()),
                    common::text::Cancel, text::Rebirth, {}, QOR_FunctionCrusade::SendCrusadeBorn);
    }
}

// The controller has read the list.
void QOR_CrusadeLayerMain::onListReply()
{
    removeLoading();
    // Only a result of 0 counts as success. With another result, or with no state at all, the
    // player is told and sent back to the world map.
    if (const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today(); today && today->getResult() == 0)
        return onResetWnd();
    showMessage(text::ListFailed);
    enterFunction(FunctionType::World);
}

void QOR_CrusadeLayerMain::onFightReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{FightResult::WrongStage, text::FightWrongStage},
                                               {FightResult::RoadClosed, text::FightRoadClosed},
                                               {FightResult::TeamFallen, text::TeamFallen},
                                               {FightResult::NoRival, text::NoRival},
                                               {FightResult::TeamEmpty, text::TeamEmpty}};
    removeLoading();
    // The result has to be taken from the buffer first, since the battle record comes after it. A
    // refusal ends here with its text.
    if (const auto result = reply.next<FightResult>(); result != FightResult::Fought)
        return showResult(result, kRefusals);
    const auto record = readOptional<QOR_BattleData>(reply);
    if (!record)
        return;

    // Set before the battle scene covers the window, because onEnter looks at it when the player
    // comes back.
    m_fightReturned = true;
    // Must be done before showBattle receives the record. A stage without a picture of its own
    // leaves the record's background as it is.
    if (const auto* chapter = controller().getCurChapterData(); chapter && !chapter->getBattleBG().empty())
        record->setBattleBG(chapter->getBattleBG());
    if (const auto scene = showBattle(QOR_BattleInfo::betweenOwners(record, BattleType::Campaign),
                                      std::make_shared<QOR_ResultRecordProxy>(record)))
        scene->hideSkipButton();

    if (QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today(); today && record->getSuccessed()) {
        // Moves the road on without waiting for a new list: after battle 5 is won, the number is 6
        // and onResetWnd scrolls there. Winning battle 46 gives 47, which ContentOffset clamps and
        // onRestartCliceked takes as a finished road.
        today->setCurBattleID(u16(today->getCurBattleID() + 1));
        onResetWnd();
    }
}

void QOR_CrusadeLayerMain::onRewardReply(const RewardReply& reply)
{
    static constexpr ResultText kRefusals[] = {{RewardResult::WrongStage, text::RewardWrongStage},
                                               {RewardResult::NothingToTake, text::NothingToTake},
                                               {RewardResult::NotOnOffer, text::NotOnOffer},
                                               {RewardResult::RoadClosed, text::RewardRoadClosed},
                                               {RewardResult::BagFull, text::BagFull}};
    removeLoading();
    if (reply.result != RewardResult::Taken)
        return showResult(reply.result, kRefusals);

    // The reply names only the kind of prize, so its contents are looked up in the current stage.
    // This relies on the state not having moved on to the next stage yet.
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    const QOR_CrusadeServerChapterData* stage = today ? today->currentStage() : nullptr;
    if (!stage)
        return;
    // A bonus is told as a number in a message. The two rewards always open the reward window, but
    // a box does so only if its stage has no attribute bonus.
    if (reply.prize == Prize::Bonus)
        showMessage(fillMsg(text::Bonus, stage->getAttrAdd()));
    else if (reply.prize != Prize::Box || stage->getAttrAdd() == 0)
        pushWindow(QOR_LayerIconRewardMore::create(stage->rewardsFor(reply.prize)));
}

void QOR_CrusadeLayerMain::onResetReply(const Outcome<ResetResult>& reply)
{
    static constexpr ResultText kTexts[] = {
        {ResetResult::Restarted, text::Restarted},           {ResetResult::AlreadyAtStart, text::AlreadyAtStart},
        {ResetResult::NoRestartsLeft, text::NoRestartsLeft}, {ResetResult::LevelTooLow, text::RestartLevelTooLow},
        {ResetResult::Unpaid, text::RestartUnpaid},          {ResetResult::Failed, text::RestartFailed}};
    removeLoading();
    // Only the text is shown here. The map itself changes when the next list arrives through
    // onListReply.
    showResult(reply.result, kTexts);
}

void QOR_CrusadeLayerMain::onRebirthReply(const RebirthReply& reply)
{
    static constexpr ResultText kTexts[] = {{RebirthResult::Reborn, text::Reborn},
                                            {RebirthResult::Needless, text::RebirthNeedless},
                                            {RebirthResult::Unpaid, text::RebirthUnpaid},
                                            {RebirthResult::NoRebirthsLeft, text::NoRebirthsLeft},
                                            {RebirthResult::RoadClosed, text::RebirthRoadClosed}};
    removeLoading();
    pushWindow(QOR_LayerIconRewardMore::create(reply.rewards));
    showResult(reply.result, kTexts);
}

void QOR_CrusadeLayerMain::onOpenReply(const Outcome<OpenResult>& reply)
{
    static constexpr ResultText kTexts[] = {{OpenResult::Opened, text::Opened},
                                            {OpenResult::AlreadyOpen, text::AlreadyOpen},
                                            {OpenResult::TooFewKeys, text::TooFewKeys},
                                            {OpenResult::LevelTooLow, text::OpenLevelTooLow},
                                            {OpenResult::Failed, text::OpenFailed}};
    removeLoading();
    // A road just opened leads straight to its first opponent, the chapter at page 0, place 0.
    // showOpponent does nothing if the table lacks that chapter or the state has no current stage.
    if (const auto* source = controller().getDataSource(); source && reply.is(OpenResult::Opened))
        showOpponent(source->getPageList().getChapter(0, 0));
    showResult(reply.result, kTexts);
}

void QOR_CrusadeLayerMain::onCloseClicked()
{
    enterFunction(FunctionType::World);
}

void QOR_CrusadeLayerMain::onHelpClicked()
{
    pushWindow(QOR_LayerFunctionRule::create(FunctionType::Crusade));
}

void QOR_CrusadeLayerMain::onAdjustFormationClicked()
{
    if (auto* formation = findFunction<QOR_FunctionFormation>())
        pushWindow(formation->createTeamSetting());
}

void QOR_CrusadeLayerMain::onSetSkipClicked()
{
    pushWindow(QOR_CrusadeLayerSkip::create(controller()));
}

void QOR_CrusadeLayerMain::onRestartCliceked()
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    if (!today)
        return;
    // From stage 46 on, the restart is requested at once. At 45 or below the player must first
    // confirm the warning.
    if (today->getCurBattleID() >= kLastStage)
        return QOR_FunctionCrusade::sendCrusadeReset();
    showMessage(text::Restart, text::RestartWarning, common::text::Cancel, text::Restart, {},
                QOR_FunctionCrusade::sendCrusadeReset);
}

void QOR_CrusadeLayerMain::onRebornCliceked()
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    if (!today)
        return;
    // Checked before offering, so that a lineup still standing gets a text and no request is sent.
    if (today->getIsAlive())
        openBornLayer();
    else
        showMessage(text::NotFallen);
}
