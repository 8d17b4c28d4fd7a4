/*
 * Runs the summon page from the tap on a draw to the reveal of its rewards. A tap goes through
 * draw(), which shuts the m_ready gate and sends the request; the reply either reopens the gate
 * with a message or stores the rewards and plays the effect. After that openResult() shows them in
 * a popup, whose offer to draw again comes back through CallMore(). onResetWnd() fills the labels
 * from the controller's box and free-draw times, and a one-second timer counts down between
 * resets.
 */
#include "Game/commerce/summon/QOR_ToyLayerMain.h"

#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/commerce/summon/QOR_ToyRewardLayerOne.h"
#include "Game/commerce/summon/QOR_ToyRewardLayerTen.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/audio/Sounds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace summon;

namespace {

constexpr int kTenDraws = 10;
// Added after the result opens, before another draw is accepted; skipping the effect also skips
// this wait.
constexpr float kReadyAfterPopup = 0.5f;

} // namespace

QOR_ToyLayerMain::QOR_ToyLayerMain() : FeatureWindow("res/shop_layer_callcard.ccbi")
{
    QOR_BIND(m_pLabelItemCost, m_pLabelSelfItem, m_pLabelCallOneCost, m_pLabelCallTenCost, m_pLabelCallTenCostNow,
             m_pNodeDiscount, m_pLabelDiscount, m_pLabelPubDis, m_pLabelDiscountTime, m_pNodeON, m_pNodeOFF,
             m_pLabelFreeTimes, m_pNodeFreeTime, m_pLabelFreeRemainTime, m_pSpriteNormalCall, m_pNodeBuyTime);
    QOR_BIND(m_pLabelBuyRemainTime, m_pNodeFlag1, m_pSpriteBuyCall, m_pNodeFlag, m_pEffect);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::Home); });
    QOR_TAP(onItemCallClicked, onCallOneClicked, onCallTenClicked);
    onReply(msg::DrawReply, &QOR_ToyLayerMain::RecvBoxShop);
    onReply(msg::FreeTimeReply, &QOR_ToyLayerMain::onFreeTime);
}

void QOR_ToyLayerMain::onFinishedInitialize()
{
    // onFreeTime() takes the loading away again when the reply to the request below arrives.
    showLoading();
    // Hidden until a reset finds a sale open; check() does nothing as long as it is.
    m_pNodeDiscount->setVisible(false);
    QOR_FunctionToy::SendBoxFreeTime();
    if (const RefPtr<Node> effect = loadSingleCcb("res/QV_ui_Summon_Pub01.ccbi"))
        m_pEffect->addChild(effect);
    startTimer(&QOR_ToyLayerMain::check);
    startTimer(&QOR_ToyLayerMain::updateTime, Timing::every(1));
    FeatureWindow::onFinishedInitialize();
}

// A free draw goes first, as a single item draw, however many items are owned. With 12 items and
// no free draw the result is TenItems; with 12 and a free draw, or with 9, it is Item.
// onResetWnd() picks the button's picture by the same tests, so the two must change together.
DrawKind QOR_ToyLayerMain::itemDrawKind() const
{
    const QOR_FunctionToy& toy = controller();
    const bool freeDraw = m_freeCountdown < 1 && toy.getFreeCallRemainTimes() != 0;
    return freeDraw || toy.getOwnedItems() < kTenDraws ? DrawKind::Item : DrawKind::TenItems;
}

void QOR_ToyLayerMain::onItemCallClicked()
{
    draw(itemDrawKind());
}

void QOR_ToyLayerMain::onCallOneClicked()
{
    draw(DrawKind::One);
}

void QOR_ToyLayerMain::onCallTenClicked()
{
    draw(DrawKind::Ten);
}

void QOR_ToyLayerMain::draw(DrawKind kind)
{
    if (!m_ready)
        return;
    instance<QOR_TutorialManager>().trigpetComplete(false);
    showLoading();
    // Shut before sending, so further taps are dropped until the reply or the end of the effect
    // opens it.
    m_ready = false;
    m_lastKind = kind;
    QOR_FunctionToy::SendBoxShop(kind);
    // Asked for after the draw, since the draw may have used up a free one.
    QOR_FunctionToy::SendBoxFreeTime();
    dirtyWindow();
}

// Repeats the stored kind without working it out anew: after a single item draw it sends Item
// again, even if ten items are owned by then.
void QOR_ToyLayerMain::CallMore()
{
    if (!m_ready)
        return;
    showLoading();
    m_ready = false;
    QOR_FunctionToy::SendBoxShop(m_lastKind);
}

// The controller listens to the same reply and stores its values; this handler just ends the
// loading and asks for a redraw.
void QOR_ToyLayerMain::onFreeTime()
{
    removeLoading();
    dirtyWindow();
}

void QOR_ToyLayerMain::RecvBoxShop(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{DrawResult::TooPoor, text::TooPoor},
                                               {DrawResult::NoFreeDraws, text::NoFreeDraws},
                                               {DrawResult::TooFewItems, text::TooFewItems},
                                               {DrawResult::BagFull, text::BagFull}};
    // Done before the result is read, so the loading also ends on a refusal.
    removeLoading();
    dirtyWindow();
    // Emptied before the result is known, so a refused draw leaves no rewards of an earlier one
    // behind.
    m_rewards.clear();
    DrawResult result{};
    if (!reply.readFields(result))
        return;
    if (result != DrawResult::Drawn) {
        m_ready = true;
        // A refusal without a text of its own still says that the draw failed.
        if (result == DrawResult::Refused || (u8(result) >= 6 && u8(result) <= 9))
            return showMessage("");
        return showResult(result, kRefusals);
    }

    reply.forEach([&] {
        const auto info = make<QOR_RewardInfo>();
        info->readMsgBufferRewardView2(reply);
        m_rewards.push_back(info);
    });
    // A draw that brought nothing has nothing to reveal.
    if (m_rewards.empty()) {
        m_ready = true;
        return;
    }
    instance<QOR_SystemAudio>().playSound(m_rewards.size() > 1 ? sound::SummonMany : sound::Summon);
    playEffect();
}

void QOR_ToyLayerMain::playEffect()
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance()) {
        const auto overlay = make<Node>();
        overlay->setSize(engine::screenSize());
        if (const RefPtr<Node> effect = loadSingleCcb("res/callcard_eff.ccbi"))
            overlay->addChild(effect);
        // Spans the whole screen, so that a tap anywhere skips the effect.
        const auto skipArea = make<MenuItem>();
        skipArea->setSize(engine::screenSize());
        skipArea->setActivateStyle(0);
        skipArea->setPosition(Vec2{engine::screenSize().width / 2, engine::screenSize().height / 2});
        skipArea->setHandler(guarded([this](Node&) { skip(); }), "onSkipClicked");
        overlay->addChild(skipArea);
        // The tag is how skip() finds the overlay again; the same number sets its drawing order.
        scene->addChild(overlay, kEffectTag, kEffectTag);
        overlay->run(act::sequence({act::delay(kEffectSeconds), act::removeSelf()}));
    }
    run(act::sequence({act::delay(kEffectSeconds), act::call([this] { openResult(); }), act::delay(kReadyAfterPopup),
                       act::call([this] { m_ready = true; })}));
}

void QOR_ToyLayerMain::skip()
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance()) {
        if (Node* overlay = scene->childByTag(kEffectTag)) {
            overlay->stopAllActions();
            overlay->removeFromParent();
        }
    }
    // Cancels the page's pending sequence, which would otherwise open the result a second time.
    // That also drops its last step, so the gate is opened by hand below.
    stopAllActions();
    openResult();
    m_ready = true;
}

void QOR_ToyLayerMain::openResult()
{
    if (m_rewards.empty())
        return;
    const auto callMore = guarded([this] { CallMore(); });
    // The number of rewards decides the popup, not the kind of draw: one reward goes to the single
    // view, two or more to the slots.
    if (m_rewards.size() < 2) {
        if (const auto popup = QOR_ToyRewardLayerOne::create(controller(), m_rewards)) {
            popup->setCallMore(callMore);
            pushWindow(popup);
        }
    } else if (const auto popup = QOR_ToyRewardLayerTen::create(controller(), m_rewards)) {
        popup->setCallMore(callMore);
        pushWindow(popup);
    }
}

void QOR_ToyLayerMain::onResetWnd()
{
    const QOR_FunctionToy& toy = controller();
    const i64 now = serverTime();
    // 0 means no wait and stays 0. Other times are subtracted in 64 bits because u32 would wrap: a
    // time of 100 at 160 gives -60, and a countdown below zero counts as over.
    m_freeCountdown = toy.getFreeCallRemainTime() != 0 ? int(i64{toy.getFreeCallRemainTime()} - now) : 0;
    m_buyCountdown = int(i64{toy.getFreeBoxShopTime()} - now);

    const QOR_ShopBoxInfo& box = toy.getShopBoxInfo();
    m_pNodeON->setVisible(false);
    m_pNodeOFF->setVisible(true);
    if (box.getisOpenActivity()) {
        m_pNodeDiscount->setVisible(true);
        m_pLabelDiscount->setText(getMsg(text::SaleCaption));
        // Tenths of a percent become whole percent, with the rest cut off: 850 and 855 both give
        // 85.
        m_pLabelPubDis->setText(fillMsg(text::Discount, box.getDiscount() / 10));
        m_pNodeON->setVisible(true);
        m_pNodeOFF->setVisible(false);
    }
    // Called after the sale node is shown or left hidden, because check() goes by that; the sale's
    // clock is then right at once.
    check();

    const u8 freeLeft = toy.getFreeCallRemainTimes();
    m_pLabelFreeTimes->setText(std::to_string(freeLeft) + "/" + std::to_string(kFreeDrawsADay));
    m_pNodeFreeTime->setVisible(m_freeCountdown > 0);
    m_pNodeBuyTime->setVisible(m_buyCountdown > 0);
    m_pNodeFlag1->setVisible(m_buyCountdown <= 0);
    m_pLabelFreeRemainTime->setText(NSGameHelper::formatTimeStringHMS_colon(m_freeCountdown));
    m_pLabelBuyRemainTime->setText(NSGameHelper::formatTimeStringHMS_colon(m_buyCountdown));

    const u32 owned = toy.getOwnedItems();
    const bool freeDraw = m_freeCountdown < 1 && freeLeft != 0;
    m_pLabelItemCost->setText("x" + std::to_string(box.getItemCount()));
    if (freeDraw) {
        NSGameHelper::setSpriteFrame(m_pSpriteNormalCall, "ca_wenzi_zhaohuan_1.png");
    } else if (owned < kTenDraws) {
        NSGameHelper::setSpriteFrame(m_pSpriteNormalCall, "ca_wenzi_zhaohuan_3.png");
    } else {
        // From ten items on the button makes a ten-item draw, so its cost replaces the single
        // draw's written above.
        m_pLabelItemCost->setText("x" + std::to_string(kTenDraws));
        NSGameHelper::setSpriteFrame(m_pSpriteNormalCall, "ca_wenzi_zhaohuan_6.png");
    }
    NSGameHelper::setSpriteFrame(m_pSpriteBuyCall,
                                 m_buyCountdown < 1 ? "ca_wenzi_zhaohuan_2.png" : "ca_wenzi_zhaohuan_5.png");

    m_pLabelCallOneCost->setText(std::to_string(box.getCost1()));
    m_pLabelCallTenCost->setText(std::to_string(box.getCost10()));
    m_pLabelCallTenCostNow->setText(std::to_string(box.getCost10()));
    m_pLabelSelfItem->setText(fillMsg(text::ItemsOwned, owned));
    // Once the wait has passed the countdown is below zero, and a free draw is there all the same.
    m_pNodeFlag->setVisible(freeDraw || owned >= 1);
}

void QOR_ToyLayerMain::updateTime()
{
    // A running countdown loses a second and rewrites just its label. One at or below zero asks
    // for a full reset, which works both out again from the controller's times and updates buttons
    // and flags. A count of 1 thus shows zero first, and the next tick brings the reset.
    if (m_freeCountdown < 1)
        dirtyWindow();
    else
        m_pLabelFreeRemainTime->setText(NSGameHelper::formatTimeStringHMS_colon(--m_freeCountdown));
    if (m_buyCountdown < 1)
        dirtyWindow();
    else
        m_pLabelBuyRemainTime->setText(NSGameHelper::formatTimeStringHMS_colon(--m_buyCountdown));
}

void QOR_ToyLayerMain::check()
{
    if (!m_pNodeDiscount->isVisible())
        return;
    // Signed 64-bit values let a sale that has ended give a negative rest, which is then shown as
    // zero.
    const i64 left = i64{controller().getShopBoxInfo().getEndtime()} - i64{serverTime()};
    m_pLabelDiscountTime->setText(NSGameHelper::formatTimeStringHMS(std::max<i64>(left, 0)));
}
