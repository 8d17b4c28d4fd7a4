/*
 * Runs the coin battle's page on top of its controller, which holds the fight count and the
 * cool-down. A tap on a level passes through checkCanFight before a request goes out, and the
 * loading screen is removed when a reply comes. The fight reply either names a refusal or may
 * carry a battle to replay, and in each case the page is marked dirty. While the role is resting,
 * a timer of one second keeps the countdown current.
 */
#include "Game/battle/coin/QOR_BattleCoinMain.h"

#include "Game/battle/coin/QOR_FunctionBattleCoin.h"
#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultCoinFunctionProxy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"

using namespace coin;

namespace {

constexpr auto kWaitingColor = Color::hex(0xff0000);
constexpr auto kReadyColor = Color::hex(0xffffff);

} // namespace

QOR_BattleCoinMain::QOR_BattleCoinMain() : FeatureWindow("res/pve_layer_gold.ccbi")
{
    QOR_BIND(m_pLabelLastFightCount, m_pLabelFightTime, m_pNodeCountDown);
    QOR_TAP(onCloseClick, onRuleClick);
    bindTap("onEasyFightClick", [this] { fight(Level::Easy); });
    bindTap("onNormalFightClick", [this] { fight(Level::Normal); });
    bindTap("onHardFightClick", [this] { fight(Level::Hard); });
    onReply(msg::InfoReply, &QOR_BattleCoinMain::onInfo);
    onReply(msg::FightReply, &QOR_BattleCoinMain::onFight);
}

void QOR_BattleCoinMain::onResetWnd()
{
    NSGameHelper::setNumber(m_pLabelLastFightCount, controller().getFightsLeft());
    // The timer has to start before the first tick, because that tick stops it when the role is
    // already rested. The direct call also fills the countdown at once instead of a second later.
    startTimer(&QOR_BattleCoinMain::updataTick, Timing::every(1));
    updataTick();
}

void QOR_BattleCoinMain::updataTick()
{
    const bool rested = controller().isRested();
    m_pNodeCountDown->setVisible(controller().getFightsLeft() > 0);
    m_pLabelFightTime->setTextColor(rested ? kReadyColor : kWaitingColor);
    // Both times are widened to i64 so that a cool-down in the past gives a negative rest. With a
    // cool-down of 100 and a server time of 130 it is -30, where u32 arithmetic would wrap to
    // 4294967266.
    m_pLabelFightTime->setText(
        NSGameHelper::formatTimeStringHMS_colon(i64{controller().getCoolDown()} - i64{serverTime()}));
    if (rested)
        stopTimer(&QOR_BattleCoinMain::updataTick);
}

bool QOR_BattleCoinMain::checkCanFight() const
{
    // The fight count is asked first, since waiting does not help a player who has none left.
    if (controller().getFightsLeft() == 0)
        showMessage(text::NoFightsLeft);
    else if (serverTime() < controller().getCoolDown())
        showMessage(text::CoolingDown);
    else
        return true;
    return false;
}

void QOR_BattleCoinMain::fight(Level level)
{
    if (!checkCanFight())
        return;
    showLoading();
    QOR_FunctionBattleCoin::sendBattleCoinFight(level);
}

void QOR_BattleCoinMain::onCloseClick()
{
    enterFunction(FunctionType::World);
}

void QOR_BattleCoinMain::onRuleClick()
{
    pushWindow(QOR_LayerFunctionRule::create(FunctionType::BattleCoin));
}

void QOR_BattleCoinMain::onInfo()
{
    removeLoading();
    dirtyWindow();
}

void QOR_BattleCoinMain::onFight(const FightReply& reply)
{
    static constexpr ResultText kRefusals[] = {{FightResult::NoFightsLeft, text::NoFightsLeft},
                                               {FightResult::TooSoon, text::TooSoon},
                                               {FightResult::LevelTooLow, text::LevelTooLow}};
    removeLoading();
    if (reply.result != FightResult::Fought) {
        showResult(reply.result, kRefusals);
    } else if (reply.battle) {
        const auto outcome = std::make_shared<QOR_ResultCoinFunctionProxy>();
        outcome->setCoin(reply.coins);
        showBattle(make<QOR_BattleInfo>(reply.battle, BattleType::Daily, getMsg(text::Opponent),
                                        instance<QOR_RoleData>().getRoleName()),
                   outcome);
    }
    dirtyWindow();
}
