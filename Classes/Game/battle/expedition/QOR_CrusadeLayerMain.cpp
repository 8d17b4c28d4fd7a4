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

QOR_CrusadeLayerMain::QOR_CrusadeLayerMain() : QOR_FunctionWindowOf("res/crusade_main_layer.ccbi")
{
    QOR_BIND(m_pNodeContainer, m_pRestartBtn, m_pTTFResetTime, m_pTTFTodayCount, m_pBornAmition);
    QOR_TAP(onCloseClicked, onHelpClicked, onRestartCliceked, onRebornCliceked, onAdjustFormationClicked,
            onSetSkipClicked);
    msgRegister(msg::FightReply, msg::ListReply, msg::ResetReply, msg::RewardReply, msg::OpenReply, msg::RebirthReply);
}

void QOR_CrusadeLayerMain::onFinishedInitialize()
{
    if (const auto beacon = loadSingleCcb("res/QV_UI_tx_Expedition_fuhuo.ccbi")) {
        beacon->setScale(0.5f);
        m_pBornAmition->addChild(beacon);
    }
    m_pBornAmition->setVisible(false);

    showLoading();
    QOR_FunctionCrusade::SendCrusadeList();
}

void QOR_CrusadeLayerMain::onEnter()
{
    QOR_FunctionWindowOf::onEnter();
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    if (m_fightReturned && today && today->getIsAlive()) {
        m_fightReturned = false;
        runAfter(0.1f, openBornLayer);
    }
}

void QOR_CrusadeLayerMain::onResetWnd()
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    if (!today)
        return;
    QOR_CrusadeChapterDataSourceEx* source = controller()->getDataSource();
    if (!source)
        return showMessage("远征的xml数据为空!!!");
    if (today->getIsFirst())
        pushWindow(QOR_CrusadeNewDay::create());

    if (m_table) {
        m_table->reload();
    } else {
        source->setUnitSize(QOR_CrusadeNodePage::getUnitSize());
        source->setCreateUnit(createCrusadePageUnit);
        source->setMaxCount(kPageCount);
        m_table = addTableView(*m_pNodeContainer, *source);
        m_table->setBounces(false);
    }
    ContentOffset(today->getCurBattleID());

    m_pTTFTodayCount->setText(std::to_string(today->getAttrAdd()));
    m_pTTFResetTime->setText(std::to_string(today->getKeyNum()));
    m_pBornAmition->setVisible(today->getIsAlive());
}

RefPtr<Node> QOR_CrusadeLayerMain::createCrusadePageUnit(const RefPtr<QOR_CrusadePageData>& page, int)
{
    return QOR_CrusadeNodePage::create(page);
}

void QOR_CrusadeLayerMain::ContentOffset(int battleNumber)
{
    const auto stagesBefore = std::size_t(std::clamp(battleNumber, 1, kLastStage) - 1);
    const std::size_t page = stagesBefore / kStagesPerPage;
    const QOR_CrusadeChapterDataSourceEx& source = *controller()->getDataSource();
    const Size unit = source.getUnitSize();

    float height = float(page) * unit.height;
    if (const auto* chapter = source.getPageList().getChapter(page, stagesBefore % kStagesPerPage))
        height += std::trunc(chapter->positionOn(unit).y);
    const float centred = std::trunc(m_pNodeContainer->size().height / 2 - std::trunc(height));
    m_table->setOffset({0, std::max(m_table->minOffset().y, std::min(centred, 0.0f))});
}

void QOR_CrusadeLayerMain::showOpponent(QOR_CrusadeChapterData* chapter)
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    const QOR_CrusadeServerChapterData* stage = today ? today->currentStage() : nullptr;
    if (!chapter || !stage)
        return;
    controller()->setCurChapterData(chapter);
    QOR_FunctionCrusade::SendCrusadeCardInfo(stage->getRoleID());
    pushWindow(QOR_CrusadeLayerCardInfo::create(*chapter));
    showLoading();
}

void QOR_CrusadeLayerMain::openBornLayer()
{
    if (const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today()) {
        showMessage(text::Rebirth, fillMsg(text::RebirthOffer, today->getReBornNeed(), today->getReBornAttr()),
                    common::text::Cancel, text::Rebirth, {}, QOR_FunctionCrusade::SendCrusadeBorn);
    }
}

void QOR_CrusadeLayerMain::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    removeLoading();
    if (!controller())
        return;
    switch (id) {
    case msg::ListReply: return onListReply(buffer);
    case msg::FightReply: return onFightReply(buffer);
    case msg::RewardReply: return onRewardReply(buffer);
    case msg::ResetReply: return onResetReply(buffer);
    case msg::RebirthReply: return onRebirthReply(buffer);
    case msg::OpenReply: return onOpenReply();
    }
}

void QOR_CrusadeLayerMain::onListReply(QOR_MsgBuffer& reply)
{
    if (controller()->recvCrusadeList(reply))
        return onResetWnd();
    showMessage(text::ListFailed);
    enterFunction(FunctionType::World);
}

void QOR_CrusadeLayerMain::onFightReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{2, text::FightWrongStage},
                                               {3, text::FightRoadClosed},
                                               {4, text::TeamFallen},
                                               {5, text::NoRival},
                                               {6, text::TeamEmpty}};
    constexpr u8 kFought = 1;
    if (const u8 result = reply.next<u8>(); result != kFought)
        return showResult(result, kRefusals);
    const auto record = readOptional<QOR_BattleData>(reply);
    if (!record)
        return;

    m_fightReturned = true;
    if (const auto* chapter = controller()->getCurChapterData(); chapter && !chapter->getBattleBG().empty())
        record->setBattleBG(chapter->getBattleBG());
    if (const auto scene = showBattle(QOR_BattleInfo::betweenOwners(record, BattleType::Campaign),
                                      std::make_shared<QOR_ResultRecordProxy>(record)))
        scene->hideSkipButton();

    if (QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today(); today && record->getSuccessed()) {
        today->setCurBattleID(u16(today->getCurBattleID() + 1));
        onResetWnd();
    }
}

void QOR_CrusadeLayerMain::onRewardReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{1, text::RewardWrongStage},
                                               {2, text::NothingToTake},
                                               {3, text::NotOnOffer},
                                               {4, text::RewardRoadClosed},
                                               {5, text::BagFull}};
    if (CrusadeResult result; !result.readMsgBuffer(reply))
        return showResult(result.getResult(), kRefusals);

    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    const QOR_CrusadeServerChapterData* stage = today ? today->currentStage() : nullptr;
    if (!stage)
        return;
    if (const auto prize = reply.next<Prize>(); prize == Prize::Bonus)
        showMessage(fillMsg(text::Bonus, stage->getAttrAdd()));
    else if (prize != Prize::Box || stage->getAttrAdd() == 0)
        pushWindow(QOR_LayerIconRewardMore::create(stage->rewardsFor(prize)));
}

void QOR_CrusadeLayerMain::onResetReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kTexts[] = {{0, text::Restarted},      {1, text::AlreadyAtStart},
                                            {2, text::NoRestartsLeft}, {3, text::RestartLevelTooLow},
                                            {4, text::RestartUnpaid},  {5, text::RestartFailed}};
    controller()->recvCrusadeReset(reply);
    showResult(controller()->getResetReply().getResult(), kTexts);
}

void QOR_CrusadeLayerMain::onRebirthReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kTexts[] = {{0, text::Reborn},
                                            {1, text::RebirthNeedless},
                                            {2, text::RebirthUnpaid},
                                            {3, text::NoRebirthsLeft},
                                            {4, text::RebirthRoadClosed}};
    reply.skip<u8>();
    pushWindow(QOR_LayerIconRewardMore::create(readRewardViews(reply)));
    showResult(controller()->getBornReply().getResult(), kTexts);
}

void QOR_CrusadeLayerMain::onOpenReply()
{
    static constexpr ResultText kTexts[] = {{0, text::Opened},
                                            {1, text::AlreadyOpen},
                                            {2, text::TooFewKeys},
                                            {3, text::OpenLevelTooLow},
                                            {4, text::OpenFailed}};
    const QOR_CrusadeOpenProtocol& reply = controller()->getOpenReply();
    if (const auto* source = controller()->getDataSource(); source && reply.succeeded())
        showOpponent(source->getPageList().getChapter(0, 0));
    showResult(reply.getResult(), kTexts);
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
    if (auto* formation = QOR_FunctionFormation::getInstance())
        pushWindow(formation->createTeamSetting());
}

void QOR_CrusadeLayerMain::onSetSkipClicked()
{
    pushWindow(QOR_CrusadeLayerSkip::create());
}

void QOR_CrusadeLayerMain::onRestartCliceked()
{
    const QOR_CrusadeListProtocol* today = QOR_FunctionCrusade::today();
    if (!today)
        return;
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
    if (today->getIsAlive())
        openBornLayer();
    else
        showMessage(text::NotFallen);
}
