/*
 * Shows one dungeon type's levels as rows and handles the fights and resets asked for there. A
 * row's tap arrives in onFightClicked, which sends the request and remembers the level;
 * onFightReply then plays the battle in front of that level's background. A reset first goes
 * through a confirmation. The figures on show belong to the controller, which takes new ones from
 * info replies, so a confirmed reset and a won fight both ask for one.
 */
#include "Game/battle/daily/QOR_BattleDailyChooseLevelLayer.h"

#include "Game/battle/daily/QOR_BattleDailyData.h"
#include "Game/battle/daily/QOR_BattleDailyNode.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/StageOutcome.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/CommonTexts.h"

namespace text = daily::text;

namespace {

/// These VIP levels see the reset button before they may use it.
bool onlyPreviewsResets(int vipLevel)
{
    return vipLevel == 5 || vipLevel == 6;
}

} // namespace

QOR_BattleDailyChooseLevelLayer::QOR_BattleDailyChooseLevelLayer(int type)
    : FeatureWindow("res/battledaily_layer_choose_level.ccbi", Modal::FullScreen), m_type(type)
{
    // The role header stays as the dungeons' window has it.
    setSkipTurnOnEnter(true);
    QOR_BIND(m_pLabelTimes, m_pLabelEnergy, m_pNodeContainer, m_pBtnReset);
    QOR_TAP(onResetClicked);
    bindClose("onCloseClicked");
    onReply(daily::msg::FightReply, &QOR_BattleDailyChooseLevelLayer::onFightReply);
    onReply(daily::msg::ResetReply, &QOR_BattleDailyChooseLevelLayer::onResetReply);
    // The redraw takes its numbers from the controller and not from the message, so it relies on
    // the controller having read the same reply before.
    onReply(daily::msg::InfoReply, &QOR_BattleDailyChooseLevelLayer::onResetWnd);
}

void QOR_BattleDailyChooseLevelLayer::onFinishedInitialize()
{
    // This is the window's own copy of the list. A later info reply that replaces the controller's
    // levels leaves these rows as they are.
    m_levels = controller().getBattleInfoByType(m_type);
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_source.setUnitSize(QOR_BattleDailyNode::getNodeSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_BattleDailyInfo>& level, int) { return createRow(level); });
    addTableView(*m_pNodeContainer, m_source, TableView::FillOrder::TopDown);

    NSGameHelper::setNumber(m_pLabelEnergy, controller().getEnergyByType(m_type));
    onResetWnd();
}

RefPtr<Node> QOR_BattleDailyChooseLevelLayer::createRow(const RefPtr<QOR_BattleDailyInfo>& level)
{
    auto* look = instance<QOR_BattleDailyData>().getTemplateByDungeonID(level->getDungeonID());
    // A level without a row in the local table becomes an empty node, so its place in the list
    // stays blank.
    if (!look)
        return make<Node>();
    const auto row = make<QOR_BattleDailyNode>();
    row->setData(m_type, level, look);
    row->setFightCallback([this](QOR_BattleDailyTemplate& chosen) { onFightClicked(chosen); });
    return row;
}

void QOR_BattleDailyChooseLevelLayer::onResetWnd()
{
    NSGameHelper::setNumber(m_pLabelTimes, controller().getCountByType(m_type));
    const u8 offer = controller().getResetByType(m_type);
    // An offer of 0 hides the button, 3 shows it disabled, and another value such as 1 shows it
    // ready to be tapped.
    m_pBtnReset->setVisible(offer != daily::offer::None);
    m_pBtnReset->setEnabled(offer != daily::offer::UsedUp);
}

void QOR_BattleDailyChooseLevelLayer::onFightClicked(QOR_BattleDailyTemplate& level)
{
    showLoading();
    QOR_FunctionBattleDaily::send_battle_daily_fight(m_type, level.getDungeonID());
    // Held until the reply, because the battle's background is taken from this template.
    m_challenged = &level;
}

void QOR_BattleDailyChooseLevelLayer::onResetClicked()
{
    // For other VIP levels the decision is left to the server, which can answer VipTooLow.
    if (onlyPreviewsResets(instance<QOR_RoleData>().getVipLevel()))
        return showMessage(text::ResetNeedsVip);
    // Asked before the price question, so that the player does not confirm a reset while fights
    // remain. The server can refuse for the same reason.
    if (controller().getCountByType(m_type) != 0)
        return showMessage(text::FightsStillLeft);

    const std::string question = fillMsg(text::ResetQuestion, controller().getResetConsumptionByType(m_type),
                                         controller().getResetCountByType(m_type));
    // The callback captures the type by value and not the window, so it does not depend on the
    // window still being there. The info request has to follow the reset, since its answer is what
    // brings the new count.
    showMessage(text::ResetTitle, question, common::text::Cancel, text::Confirm, {}, [type = m_type] {
        showLoading();
        QOR_FunctionBattleDaily::send_battle_daily_reset(type);
        QOR_FunctionBattleDaily::send_battle_daily_info();
    });
}

void QOR_BattleDailyChooseLevelLayer::onResetReply(QOR_MsgBuffer& reply)
{
    using daily::ResetResult;
    static constexpr ResultText kRefusals[] = {{ResetResult::VipTooLow, text::VipTooLow},
                                               {ResetResult::NoResetsLeft, text::NoResetsLeft},
                                               {ResetResult::FightsStillLeft, text::FightsStillLeft},
                                               {ResetResult::TooLittleGold, common::text::TooLittleGold}};
    removeLoading();
    if (const auto result = reply.next<ResetResult>(); result != ResetResult::Reset)
        return showResult(result, kRefusals);
    // Only the result is read from this reply. The count itself changes when the info reply
    // reaches the controller, and that reply redraws the window again.
    onResetWnd();
}

void QOR_BattleDailyChooseLevelLayer::onFightReply(QOR_MsgBuffer& reply)
{
    using daily::FightResult;
    static constexpr ResultText kRefusals[] = {{FightResult::NoChallengesLeft, common::text::NoChallengesLeft},
                                               {FightResult::TooLittleEnergy, text::TooLittleEnergy},
                                               {FightResult::LevelTooLow, text::LevelTooLow},
                                               {FightResult::ClosedToday, text::ClosedToday},
                                               {FightResult::UnknownLevel, text::UnknownLevel}};
    removeLoading();
    // The result has to be taken off the buffer first, since the outcome is read from what follows
    // it.
    if (const auto result = reply.next<FightResult>(); result != FightResult::Fought)
        return showResult(result, kRefusals);

    const StageOutcome outcome(reply);
    // A won fight asks for fresh state; after a lost one this window sends no such request.
    if (outcome.record->getSuccessed())
        QOR_FunctionBattleDaily::send_battle_daily_info();
    if (m_challenged)
        outcome.record->setBattleBG(m_challenged->getBattleBG());

    const auto setup =
        make<QOR_BattleInfo>(outcome.record, BattleType::Daily, "", instance<QOR_RoleData>().getRoleName());
    setup->setCanSkipBattle(false);
    // Without a scene there is no button to hide.
    if (const auto scene = showBattle(setup, outcome.result))
        scene->hideSkipButton();
}
