/*
 * Runs the egg window as a loop through the server: a tap sends the smash, the reply starts an
 * effect, the end of the effect uncovers the prize and asks for the state, and the state reply
 * redraws all eggs and enables the buttons. m_chosen and m_prize carry the egg and its prize
 * across these asynchronous steps. A prize of 30 puts a celebration between the uncovered prize
 * and the state request.
 */
#include "Game/commerce/egg/QOR_LayeEggActivity.h"

#include "Game/commerce/egg/QOR_FunctionActivityEgg.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/core/window/QOR_CustomWindow.h"

using namespace egg;

namespace {

// Endings of the layout's member names: index 0 binds m_pEggOne and m_pBtnEggOne, so the order
// here fixes which egg each index means.
constexpr std::array kEggNames{"One", "Two", "Three"};

const char* effectFor(u8 prize)
{
    switch (prize) {
    case 5: return "res/QV_Ani_Christmas_Egg_02(5).ccbi";
    case 10: return "res/QV_Ani_Christmas_Egg_03(10).ccbi";
    case 30: return "res/QV_Ani_Christmas_Egg_04(30).ccbi";
    default: return nullptr;
    }
}

/// Centred in a node of that size.
RefPtr<QOR_RichText> richTextIn(Size size, std::string_view markup)
{
    const auto text = make<QOR_RichText>(size.width);
    text->setRichText(markup);
    text->setAnchor(engine::anchor::Center);
    return text;
}

} // namespace

QOR_LayeEggActivity::QOR_LayeEggActivity() : FeatureWindow("res/functiong_layer_egg.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelTime, m_pNodeLucky, m_pLabelLucky, m_pTTFGetGold, m_pLabelRule, m_pLabelHammers, m_pLabelBuyTimes,
             m_pNodeRule, m_pNodeRefishEffect);
    for (std::size_t egg = 0; egg < kEggs; ++egg) {
        const std::string name = kEggNames[egg];
        bindMember("m_pEgg" + name, m_wholeEggs[egg]);
        bindMember("m_pBtnEgg" + name, m_buttons[egg]);
    }
    bindMembers("m_pNodeReward_{}", m_rewards);
    bindMembers("m_pSprTag{}", m_tags);
    bindMembers("m_pSpr{}", m_prizes);
    bindMembers("m_pNodeEffect_{}", m_effects);
    bindClose("onCloseClick");
    bindTap("onGoChargeClicked", [this] {
        popWindow();
        enterFunction(FunctionType::RechargeShop);
    });
    bindTap("onBuyOneClicked", [this] { smash(0); });
    bindTap("onBuyTwoClicked", [this] { smash(1); });
    bindTap("onBuyThreeClicked", [this] { smash(2); });
    onReply(msg::StateReply, &QOR_LayeEggActivity::onResetWnd);
    onReply(msg::SmashReply, &QOR_LayeEggActivity::onSmash);
    onReply(msg::Lucky, &QOR_LayeEggActivity::setLuckyRichLabel);
}

void QOR_LayeEggActivity::onFinishedInitialize()
{
    // Outside the period last received, no state is asked for.
    if (controller().checkOpen())
        QOR_FunctionActivityEgg::requestActivityEggList();
    FeatureWindow::onFinishedInitialize();
}

void QOR_LayeEggActivity::onExit()
{
    // The effect's callback calls back into this window, so it is taken off before the window
    // leaves the scene. The field is null when no effect is running.
    if (m_smashEffect && m_smashEffect->animator())
        m_smashEffect->animator()->setOnFinished({});
    FeatureWindow::onExit();
}

void QOR_LayeEggActivity::onResetWnd()
{
    QOR_FunctionActivityEgg& activity = controller();
    // Once the window has been drawn, hammers that could merely be bought no longer count in
    // checkRewardAvailable.
    activity.setRed(1);
    const QOR_ActivityEggData& eggs = activity.getEggData();
    m_pTTFGetGold->setText(std::to_string(eggs.getGetGold()));
    m_pLabelHammers->setText(std::to_string(eggs.getHammers()));
    m_pLabelBuyTimes->setText(std::to_string(eggs.getBuyTimes()));
    bool allWhole = true;
    for (std::size_t egg = 0; egg < kEggs; ++egg) {
        // One byte per egg says both things: kWhole for an egg still closed, otherwise the prize
        // that was in it.
        const bool whole = eggs.getEgg(egg) == kWhole;
        allWhole = allWhole && whole;
        m_wholeEggs[egg]->setVisible(whole);
        m_tags[egg]->setVisible(whole);
        m_rewards[egg]->setVisible(!whole);
        setPrizePicture(m_prizes[egg], eggs.getEgg(egg));
        m_effects[egg]->setVisible(false);
    }
    m_pLabelTime->setText(NSGameHelper::formatTimeStringYMDWithPoint(activity.getActivityBeganTime()) + " - " +
                          NSGameHelper::formatTimeStringYMDWithPoint(activity.getActivityEndTime()));
    setRuleRichLabel();
    setLuckyRichLabel();
    // The refill plays only after a celebration has set m_refill and the server reports all three
    // eggs whole. If one is still smashed, the flag stays set and a later state can play it.
    if (m_refill && allWhole) {
        m_pNodeRefishEffect->removeAllChildren();
        if (const RefPtr<Node> refill = loadSingleCcb("res/QV_Ani_Christmas_Egg_06.ccbi"))
            m_pNodeRefishEffect->addChild(refill);
        m_refill = false;
    }
    // Lifts the lock that smash put on the buttons, now that the eggs shown match the server's
    // state.
    enableEggs(true);
}

// The picture's number is ten times the prize byte: 5 shows zd_50.png and 30 shows zd_300.png. Any
// other value leaves the sprite as it was.
void QOR_LayeEggActivity::setPrizePicture(Sprite* sprite, u8 prize) const
{
    switch (prize) {
    case 5: NSGameHelper::setSpriteFrame(sprite, "zd_50.png"); return;
    case 10: NSGameHelper::setSpriteFrame(sprite, "zd_100.png"); return;
    case 30: NSGameHelper::setSpriteFrame(sprite, "zd_300.png"); return;
    default: return;
    }
}

void QOR_LayeEggActivity::setRuleRichLabel()
{
    // Runs again with every state, so the old text has to go first or the copies would pile up.
    m_pNodeRule->removeAllChildren();
    const Size frame = m_pLabelRule->size();
    const auto rule = richTextIn(frame, getMsg(text::Rule));
    rule->setPosition(Vec2{frame.width / 2, frame.height / 2});
    m_pNodeRule->addChild(rule);
}

// Called for each full redraw and also when a new winner is announced. It reads the name from the
// controller, and an empty name just leaves the node cleared.
void QOR_LayeEggActivity::setLuckyRichLabel()
{
    m_pNodeLucky->removeAllChildren();
    const std::string& name = controller().getLuckyData().getLuckyName();
    if (name.empty())
        return;
    const Size frame = m_pLabelLucky->size();
    const auto lucky = richTextIn(frame, fillMsg(text::Lucky, name));
    // The text is placed by its centre, so taking off only 0.4 of its width lets it reach a tenth
    // of that width past the frame's right edge. In a frame 300 wide, a text 100 wide is centred
    // at 260 and ends at 310.
    lucky->setPosition(Vec2{frame.width - lucky->size().width / 2.5f, frame.height / 2});
    m_pNodeLucky->addChild(lucky);
}

void QOR_LayeEggActivity::enableEggs(bool enabled)
{
    for (const RefPtr<Button>& button : m_buttons)
        button->setEnabled(enabled);
}

void QOR_LayeEggActivity::smash(std::size_t egg)
{
    const QOR_ActivityEggData& eggs = controller().getEggData();
    // This check and the next use the last state received and save a needless request; the server
    // still decides, and onSmash handles its refusals.
    if (eggs.getEgg(egg) != kWhole)
        return;
    if (eggs.getHammers() == 0)
        return showMessage(text::NoHammer);
    // All three buttons are locked, so that no second tap can change m_chosen while the reply is
    // under way.
    enableEggs(false);
    // The request counts eggs from 1, the arrays from 0: the third button passes 2 and sends 3.
    QOR_FunctionActivityEgg::sendGetEggReward(u8(egg + 1));
    m_chosen = egg;
}

void QOR_LayeEggActivity::onSmash(const SmashReply& reply)
{
    static constexpr ResultText kRefusals[] = {{SmashResult::Closed, text::Closed},
                                               {SmashResult::NoHammer, text::NoHammer},
                                               {SmashResult::AlreadySmashed, text::AlreadySmashed},
                                               {SmashResult::TooLittleGold, text::TooLittleGold}};
    if (reply.result != SmashResult::Smashed)
        return showResult(reply.result, kRefusals);
    m_tags[m_chosen]->setVisible(false);
    // The shell goes on its own timer, 0.8 seconds after the reply, whether or not the effect has
    // ended by then.
    runAfter(kHideSeconds, [this] { HideEgg(); });
    // Kept in a field because refishEgg needs the prize when the effect ends, and the reply is no
    // longer at hand then.
    m_prize = reply.prize;
    playEggEffect(reply.prize);
}

void QOR_LayeEggActivity::HideEgg()
{
    m_wholeEggs[m_chosen]->setVisible(false);
}

void QOR_LayeEggActivity::playEggEffect(u8 prize)
{
    Node& holder = *m_effects[m_chosen];
    holder.removeAllChildren();
    // Each redraw hides the effect holders, so this one has to be shown again before it can play
    // anything.
    holder.setVisible(true);
    const char* path = effectFor(prize);
    if (!path)
        return;
    m_smashEffect = QOR_CustomWindow::create(path);
    if (!m_smashEffect)
        return;
    holder.addChild(m_smashEffect);
    m_smashEffect->animator()->setOnFinished(guarded([this] { refishEgg(); }));
}

void QOR_LayeEggActivity::refishEgg()
{
    // The effect is done with: forgotten here, so that leaving the scene later does not reach it.
    if (const RefPtr<QOR_CustomWindow> done = std::exchange(m_smashEffect, nullptr); done && done->animator())
        done->animator()->setOnFinished({});
    m_effects[m_chosen]->removeAllChildren();
    m_effects[m_chosen]->setVisible(false);
    // The prize appears at once from m_prize, without waiting for the state that is requested
    // afterwards.
    m_rewards[m_chosen]->setVisible(true);
    setPrizePicture(m_prizes[m_chosen], m_prize);
    // Prizes of 5 and 10 go straight on to the state request. A 30 requests it only when the
    // celebration has ended, or at once if that cannot be loaded.
    if (m_prize != 30)
        return setEggList();

    m_pNodeRefishEffect->removeAllChildren();
    m_celebration = QOR_CustomWindow::create("res/QV_Ani_Christmas_Egg_05.ccbi");
    if (!m_celebration)
        return setEggList();
    m_pNodeRefishEffect->addChild(m_celebration);
    m_celebration->animator()->setOnFinished(guarded([this] {
        // Set before the state is requested, because onResetWnd looks at it when the reply comes.
        m_refill = true;
        if (const RefPtr<QOR_CustomWindow> done = std::exchange(m_celebration, nullptr); done && done->animator())
            done->animator()->setOnFinished({});
        setEggList();
    }));
}

void QOR_LayeEggActivity::setEggList()
{
    QOR_FunctionActivityEgg::requestActivityEggList();
}
