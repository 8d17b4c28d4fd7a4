/*
 * Drives the fishing page with two flags: m_casting bars a new cast until the current one is
 * settled, and m_auto lets the timer start casts by itself. Taps and timer both lead to explore,
 * which sends the request and plays the arm's animation. The reply then either opens a popup with
 * the catch, whose end frees the page, or clears both flags. Times and countdown are read afresh
 * from the shared role data on each tick.
 */
#include "Game/commerce/fishing/QOR_CheckCaseLayerMain.h"

#include "Game/commerce/fishing/QOR_CheckCaseNodeReward.h"
#include "Game/commerce/fishing/QOR_FunctionCheckCase.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/window/QOR_CustomWindow.h"
#include "Game/items/data/ItemIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <fmt/format.h>

using namespace fishing;

namespace {

constexpr int kTutorialTag = 1114;
constexpr int kOfferTag = 1005;

const QOR_RoleData& me()
{
    return instance<QOR_RoleData>();
}

} // namespace

QOR_CheckCaseLayerMain::QOR_CheckCaseLayerMain() : FeatureWindow("res/fishing_layer_main.ccbi")
{
    QOR_BIND(m_pNodeShowBuy, m_pTextEnableVip, m_pNodeLand, m_pAutoFishing, m_pAutoFishingItem, m_pTextRecover,
             m_pTextDiscoveryTimes, m_pSpriteChoosed, m_pArmSleep, m_pArmParent);
    QOR_TAP(onAotuFishingClicked, onCheckCaseClicked);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::World); });
    onReply(msg::CastReply, &QOR_CheckCaseLayerMain::RecvExploreOne);
    onReply(role::msg::Level, &QOR_CheckCaseLayerMain::onLevelUp);
    onReply(item::msg::UseReply, &QOR_CheckCaseLayerMain::showBuyMark);
    onReply(role::msg::BuyTimesReply, &QOR_CheckCaseLayerMain::showBuyMark);
}

void QOR_CheckCaseLayerMain::onFinishedInitialize()
{
    showBuyMark();
    m_pTextEnableVip->setText(fillMsg(text::AutoVip, controller().getAutoVipLimit()));
    // Keeps a touch on the automatic switch from passing on to what lies beneath it.
    m_pAutoFishing->setSwallowsTouches(true);
    // One timer serves both the countdown and automatic casting, so stopping it would stop both.
    startTimer(&QOR_CheckCaseLayerMain::updateTime, Timing::every(0.01f));
    updateTime();
    m_pSpriteChoosed->setVisible(false);
    m_stamp = QOR_CustomWindow::create("res/Ani_xyw_stamp.ccbi");
    // The animation is optional: without it action returns early and casting still works.
    if (m_stamp) {
        m_pArmParent->addChild(m_stamp, 0);
        m_stamp->setVisible(false);
    }
    // A reply lost with the connection would leave m_casting set and block further casts, so a
    // reconnect clears it and switches automatic casting off.
    listen(net::kReconnectEvent, [this] {
        m_casting = false;
        m_auto = false;
        resetAutoJump();
    });
}

void QOR_CheckCaseLayerMain::onExit()
{
    if (m_stamp && m_stamp->animator())
        m_stamp->animator()->setOnFinished({});
    FeatureWindow::onExit();
}

void QOR_CheckCaseLayerMain::showBuyMark()
{
    m_pNodeShowBuy->setVisible(me().getDiscoveryTimes() == 0);
}

void QOR_CheckCaseLayerMain::explore()
{
    // The timer calls this on every tick while automatic casting is on; this test is what keeps it
    // to one request at a time.
    if (m_casting)
        return;
    if (me().getDiscoveryTimes() == 0)
        return showAddTimes();
    auto& tutorial = instance<QOR_TutorialManager>();
    tutorial.setCurrentTutorialNodeTag(kTutorialTag);
    tutorial.trigpetComplete(false);
    QOR_FunctionCheckCase::SendExplorOne();
    // From here on a refusal, the end of the popup, a popup that cannot be built or a reconnect
    // has to clear the flag, or no further cast is possible.
    m_casting = true;
    action();
}

void QOR_CheckCaseLayerMain::action()
{
    // The request has already gone out, so a missing animation does not hold up the cast.
    if (!m_stamp || !m_stamp->animator())
        return;
    m_stamp->setVisible(true);
    m_pArmSleep->setVisible(false);
    m_stamp->animator()->setOnFinished(guarded([this] { onAnimationDone(); }));
    m_stamp->animator()->play("Default Timeline");
}

void QOR_CheckCaseLayerMain::onAnimationDone()
{
    sleep();
}

void QOR_CheckCaseLayerMain::sleep()
{
    // Needs no null check on m_stamp: this is reached only through the callback that action puts
    // on its animator.
    m_stamp->setVisible(false);
    m_pArmSleep->setVisible(true);
    m_stamp->animator()->setOnFinished({});
}

void QOR_CheckCaseLayerMain::showAddTimes()
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->popDetailWindow(kOfferTag);
    instance<QOR_RechargeSystem>().goRecharge(role::Purchase::DiscoveryTimes, this);
}

void QOR_CheckCaseLayerMain::onCheckCaseClicked()
{
    // With automatic casting on, the timer does the work and taps are ignored.
    if (!m_auto)
        explore();
}

void QOR_CheckCaseLayerMain::onAotuFishingClicked()
{
    const u8 limit = controller().getAutoVipLimit();
    // The limit itself is enough: with a limit of 5, level 5 may switch and level 4 gets the
    // message.
    if (me().getVipLevel() < limit) {
        showMessage(fillMsg(text::AutoTooLowVip, limit));
        return updateTime();
    }
    m_auto = !m_auto;
    resetAutoJump();
}

void QOR_CheckCaseLayerMain::resetAutoJump()
{
    m_pSpriteChoosed->setVisible(m_auto);
}

void QOR_CheckCaseLayerMain::updateTime()
{
    const QOR_RoleData& me = ::me();
    showBuyMark();
    const u8 times = me.getDiscoveryTimes();
    const u8 maximum = me.getDiscoveryTimesMax();
    // Widened to a signed 64-bit number, so that a moment already past gives a negative
    // difference, which becomes 0, and not a huge unsigned one. With all times back the countdown
    // also rests at 0.
    const i64 seconds = times < maximum ? std::max<i64>(i64{me.getNextDescoveryTime()} - serverTime(), 0) : 0;
    // Split into minutes and seconds of two digits each: 125 seconds give 02 and 05.
    m_pTextRecover->setText(
        fillMsg(text::NextTime, fmt::format("{:02d}", seconds / 60), fmt::format("{:02d}", seconds % 60)));
    m_pTextDiscoveryTimes->setText(fillMsg(text::TimesLeft, times, maximum));
    if (!m_auto)
        return;
    // Most of these calls return at once because a cast is still running; the first tick after it
    // is settled starts the next one.
    if (times > 0)
        return explore();
    // Switched off here and not through the button's handler, which below the VIP limit would come back here.
    m_auto = false;
    resetAutoJump();
    showAddTimes();
}

void QOR_CheckCaseLayerMain::onLevelUp()
{
    showBuyMark();
    const auto effect = QOR_LayerUpgradeEffect::createWithType(QOR_LayerUpgradeEffect::Type::LevelUp, guarded([this] {
                                                                   if (m_auto)
                                                                       showMessage(text::AutoStoppedByLevelUp);
                                                               }));
    if (effect) {
        effect->setVisible(false);
        if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
            scene->pushUpgradeAnimation(effect);
    }
    // Levelling up ends automatic casting but leaves m_casting alone, so the cast under way still
    // finishes normally.
    if (m_auto) {
        m_auto = false;
        resetAutoJump();
    }
}

void QOR_CheckCaseLayerMain::RecvExploreOne(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{CastResult::NoTimes, text::NoTimes},
                                               {CastResult::LevelTooLow, text::LevelTooLow},
                                               {CastResult::Failed, text::Failed},
                                               {CastResult::BagFull, text::BagFull}};
    showBuyMark();
    // The result comes first in the reply; only for Caught does the reward data go on reading from
    // the same buffer.
    const auto result = reply.next<CastResult>();
    if (result != CastResult::Caught) {
        m_casting = false;
        // A refusal would otherwise come again on every tick.
        m_auto = false;
        resetAutoJump();
        // Covers 0 and 6 to 10, which have no text in the table: 7 shows an empty message, while 5
        // goes on to the table and shows BagFull.
        if (result == CastResult::Refused || (result > CastResult::BagFull && result <= CastResult::LastRefusal))
            return showMessage("");
        return showResult(result, kRefusals);
    }
    const auto reward = make<QOR_CheckCaseRewardData>();
    reward->readMsgBuffer(reply);
    if (const auto popup = QOR_CheckCaseNodeReward::create(controller(), reward)) {
        // The page stays busy while the catch is on show, so automatic casts wait for each popup
        // to end.
        popup->setDoneCallback(guarded([this] { m_casting = false; }));
        m_pNodeLand->addChild(popup);
    } else {
        // Without a popup nothing would call back, so the cast is settled here.
        m_casting = false;
    }
    // With automatic casting on, no popup and times left, this call already starts the next cast.
    updateTime();
}
