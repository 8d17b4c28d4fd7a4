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
#include "Game/core/net/OptionalRecord.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"

using namespace coinbattle;

namespace {

constexpr auto kWaitingColor = Color::hex(0xff0000);
constexpr auto kReadyColor = Color::hex(0xffffff);

} // namespace

QOR_BattleCoinMain::QOR_BattleCoinMain() : QOR_FunctionWindowOf("res/pve_layer_gold.ccbi")
{
    QOR_BIND(m_pLabelLastFightCount, m_pLabelFightTime, m_pNodeCountDown);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::World); });
    bindTap("onRuleClick", [this] { pushWindow(QOR_LayerFunctionRule::create(FunctionType::BattleCoin)); });
    bindTap("onEasyFightClick", [this] { fight(Level::Easy); });
    bindTap("onNormalFightClick", [this] { fight(Level::Normal); });
    bindTap("onHardFightClick", [this] { fight(Level::Hard); });
    msgRegister(msg::InfoReply, msg::FightReply);
}

void QOR_BattleCoinMain::onResetWnd()
{
    NSGameHelper::setNumber(m_pLabelLastFightCount, controller()->getFightsLeft());
    startTimer(&QOR_BattleCoinMain::updataTick, Timing::every(1));
    updataTick();
}

void QOR_BattleCoinMain::updataTick()
{
    const bool rested = controller()->isRested();
    m_pNodeCountDown->setVisible(controller()->getFightsLeft() > 0);
    m_pLabelFightTime->setTextColor(rested ? kReadyColor : kWaitingColor);
    m_pLabelFightTime->setText(
        NSGameHelper::formatTimeStringHMS_colon(i64{controller()->getCoolDown()} - i64{serverTime()}));
    if (rested)
        stopTimer(&QOR_BattleCoinMain::updataTick);
}

bool QOR_BattleCoinMain::checkCanFight() const
{
    if (controller()->getFightsLeft() == 0)
        showMessage(text::NoFightsLeft);
    else if (serverTime() < controller()->getCoolDown())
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

void QOR_BattleCoinMain::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    removeLoading();
    if (id == msg::FightReply)
        onFightReply(buffer);
    dirtyWindow();
}

void QOR_BattleCoinMain::onFightReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{1, text::NoFightsLeft}, {2, text::TooSoon}, {3, text::LevelTooLow}};
    if (const auto result = reply.next<u8>(); result != kFought)
        return showResult(result, kRefusals);

    // The cool-down, which the controller has read, and a byte of no use to the client.
    reply.skip<u32, u8>();
    const auto outcome = std::make_shared<QOR_ResultCoinFunctionProxy>();
    outcome->setCoin(reply.next<u32>());
    const auto record = readOptional<QOR_BattleData>(reply);
    if (!record)
        return;
    showBattle(
        make<QOR_BattleInfo>(record, BattleType::Daily, getMsg(text::Opponent), instance<QOR_RoleData>().getRoleName()),
        outcome);
}
