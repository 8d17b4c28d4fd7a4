/*
 * Shows an amount of gold on a drum of six digit columns and rolls it to a new amount after each
 * draw. The reply to a draw starts the columns one after another, and the last to stop settles the
 * drum and starts a closing effect. m_rolled counts the columns started and m_lit those that have
 * stopped; m_rolled goes back to 0 only after the closing effect, and until then no new draw is
 * sent. The target is read from the controller, which therefore has to take in the reply before
 * this window does.
 */
#include "Game/commerce/fortune/QOR_ActivityFortuneCatMain.h"

#include "Engine/gfx/BitmapLabel.h"
#include "Game/commerce/fortune/QOR_FunctionActivityFortuneCat.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/window/QOR_CustomWindow.h"

using namespace fortune;

namespace {

constexpr float kDesignHeight = 960;
constexpr float kColumnMargin = 20;
constexpr Vec2 kDigitPlace{29, 51};

u32 goldOwned()
{
    const auto& role = instance<QOR_RoleData>();
    // Both kinds of gold count towards the price: 30 and a bonus of 20 are enough for 50.
    return role.getGold() + role.getGoldBonus();
}

} // namespace

QOR_ActivityFortuneCatMain::QOR_ActivityFortuneCatMain() : FeatureWindow("res/fcAct_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pSpritePanel, m_pLabelTime, m_pNodeContainer, m_pLabelReward, m_pLabelDiamond, m_pLabelGold,
             m_pLabelLeftTimes, m_pBtnConfirm, m_pNodeRewardDisplay, m_pNodeNumberDisplay, m_pNodeEmptyDisplay,
             m_pNodeLightBase);
    bindMembers("m_pNode{}", m_nodes);
    bindClose("onBtnClose");
    bindTap("onBtnCharge", [this] {
        popWindow();
        enterFunction(FunctionType::RechargeShop);
    });
    QOR_TAP(onBtnConfirm);
    onReply(msg::StateReply, &QOR_ActivityFortuneCatMain::onState);
    onReply(msg::DrawReply, &QOR_ActivityFortuneCatMain::onDraw);
}

// Column 0 holds the units: 4072 gives 2 there, 7 in column 1 and 0 from column 4 on.
int QOR_ActivityFortuneCatMain::digitOf(u32 amount, std::size_t column)
{
    for (std::size_t place = 0; place < column; ++place)
        amount /= 10;
    return int(amount % 10);
}

std::array<int, kColumns> QOR_ActivityFortuneCatMain::rollDistances(u32 shown, u32 target)
{
    std::array<int, kColumns> distances{};
    for (int& distance : distances) {
        // The columns turn one way only, so a smaller digit is reached by passing 9; adding 10
        // keeps the result from being negative. From 95 to 120 the distances are 5, 3 and 1, then
        // 0 for the remaining columns.
        distance = (int(target % 10) - int(shown % 10) + 10) % 10;
        target /= 10;
        shown /= 10;
    }
    return distances;
}

void QOR_ActivityFortuneCatMain::onFinishedInitialize()
{
    // Moves the layout down by half of what the screen has beyond the design height: on a screen
    // 1136 high, by 88.
    root()->setY(root()->position().y - (engine::screenSize().height - kDesignHeight) / 2);
    // Measured only while still unset, and before the first scrollToTarget, which multiplies
    // digits by this height.
    if (s_cellSize.height == 0) {
        const Size column = m_nodes[0]->size();
        s_cellSize = Size{column.width, column.height - kColumnMargin};
    }
    for (std::size_t column = 0; column < kColumns; ++column) {
        const auto table =
            make<TableView>(this, m_pNodeContainer->size(), engine::Direction::Vertical, TableView::FillOrder::TopDown);
        // The columns move only by code; a drag would leave them off their digits.
        table->setTouchEnabled(false);
        table->setClipsChildren(true);
        table->setAnchor(engine::anchor::BottomLeft);
        m_nodes[column]->addChild(table);
        table->setOffset(table->offset() + Vec2{0, -kColumnMargin});
        m_columns[column] = table;
    }
    // All columns are built with the same size and shift, so the first one's offset serves for
    // each of them as the place of digit 0.
    m_baseOffset = m_columns[0]->offset();
    // The drum opens on the amount the controller already holds, without rolling.
    m_target = m_shown = controller().getGoldGet();
    scrollToTarget(m_shown);
    showLoading();
    QOR_FunctionActivityFortuneCat::requestActivityFortuneCatInfo();
    updateTime();
    updateMaxReward();
    FeatureWindow::onFinishedInitialize();
}

void QOR_ActivityFortuneCatMain::onExit()
{
    // The closing effect's callback leads back to this window, so it is taken off before leaving
    // the scene.
    if (m_closing && m_closing->animator())
        m_closing->animator()->setOnFinished({});
    FeatureWindow::onExit();
}

void QOR_ActivityFortuneCatMain::fillCell(engine::TableCell& cell, std::size_t index)
{
    // The digits repeat along the column: cell 13 shows 3, which lets a roll run past 9 into
    // further turns.
    auto* digit = cell.emplaceChild<engine::BitmapLabel>("vip_number_big.fnt", std::to_string(index % 10));
    digit->setPosition(kDigitPlace);
}

// Sets the drum without animation. After a roll it also takes each column back to the same digit
// within the first ten cells, so the offsets do not grow from draw to draw.
void QOR_ActivityFortuneCatMain::scrollToTarget(u32 amount)
{
    for (std::size_t column = 0; column < kColumns; ++column) {
        const int digit = (digitOf(amount, column) + 10) % 10;
        m_columns[column]->setOffset(m_baseOffset + Vec2{0, float(digit) * s_cellSize.height});
    }
}

void QOR_ActivityFortuneCatMain::onResetWnd()
{
    const QOR_FunctionActivityFortuneCat& cat = controller();
    const bool drawsLeft = cat.getLeftTimes() != 0;
    m_pNodeRewardDisplay->setVisible(drawsLeft);
    m_pNodeNumberDisplay->setVisible(drawsLeft);
    m_pNodeEmptyDisplay->setVisible(!drawsLeft);
    // A price of 0 is not shown; the label keeps its last text.
    if (cat.getGoldNeed() != 0)
        m_pLabelDiamond->setText(std::to_string(cat.getGoldNeed()));
    m_pLabelGold->setText(std::to_string(goldOwned()));
    m_pLabelLeftTimes->setText(std::to_string(cat.getLeftTimes()));
    m_pBtnConfirm->setEnabled(cat.checkRewardAvailable());
}

void QOR_ActivityFortuneCatMain::updateTime()
{
    const QOR_FunctionActivityFortuneCat& cat = controller();
    m_pLabelTime->setText(NSGameHelper::formatTimeStringYMDWithPoint(cat.getActivityBeganTime()) + " - " +
                          NSGameHelper::formatTimeStringYMDWithPoint(cat.getActivityEndTime()));
}

void QOR_ActivityFortuneCatMain::updateMaxReward()
{
    if (const u32 most = controller().getMaxGoldReward())
        m_pLabelReward->setText(std::to_string(most));
}

void QOR_ActivityFortuneCatMain::onBtnConfirm()
{
    // m_busy covers the wait for the reply and m_rolled the roll and closing effect after it, so
    // both tests are needed to keep draws apart.
    if (m_busy)
        return;
    const QOR_FunctionActivityFortuneCat& cat = controller();
    if (!cat.isOpen())
        return showMessage(text::Closed);
    if (cat.getGoldNeed() > goldOwned())
        return showMessage(text::PoorTitle, text::PoorText, text::PoorButton);
    if (m_rolled != 0)
        return showMessage(text::StillRolling);
    m_busy = true;
    QOR_FunctionActivityFortuneCat::sendGetReward();
}

void QOR_ActivityFortuneCatMain::onState()
{
    removeLoading();
    updateTime();
    updateMaxReward();
    onResetWnd();
}

void QOR_ActivityFortuneCatMain::onDraw(const DrawReply& reply)
{
    static constexpr ResultText kRefusals[] = {{DrawResult::Closed, text::Closed},
                                               {DrawResult::NoDrawsLeft, text::NoDrawsLeft},
                                               {DrawResult::TooLittleGold, text::TooLittleGold}};
    removeLoading();
    // Cleared for a refusal as well, so that the player can try again.
    m_busy = false;
    if (reply.result != DrawResult::Drawn)
        return showResult(reply.result, kRefusals);
    startAction();
    // The greatest reward is not refreshed here but in onAnimateDone, so that label changes only
    // when the drum has stopped.
    onResetWnd();
}

void QOR_ActivityFortuneCatMain::startAction()
{
    m_target = controller().getGoldGet();
    m_distances = rollDistances(m_shown, m_target);
    // The repeated action waits one gap before its first call, so the first column is started
    // directly below and the others follow at one to five gaps.
    run(act::forever(act::sequence({act::delay(kColumnGap), act::call([this] { actionOne(); })})));
    actionOne();
}

void QOR_ActivityFortuneCatMain::actionOne()
{
    // The call after the sixth column ends the repetition, and keeps m_rolled from running past
    // the arrays.
    if (m_rolled >= kColumns)
        return stopAllActions();
    TableView& column = *m_columns[m_rolled];
    // kTurns has to be a multiple of ten for the column to stop on its target digit: with 20, a
    // distance of 3 moves it 23 cells.
    const float cells = float(m_distances[m_rolled] + kTurns);
    column.animateOffset(column.offset() + Vec2{0, cells * s_cellSize.height}, kColumnSeconds, engine::ease::sineOut,
                         guarded([this] { onAnimateDone(); }));
    ++m_rolled;
}

// Remembers each effect so that onEndAnimateDone can remove them together; one that failed to load
// is passed over.
void QOR_ActivityFortuneCatMain::addEffect(const RefPtr<Node>& effect, Node& parent, int z)
{
    if (!effect)
        return;
    parent.addChild(effect, z);
    m_effects.push_back(effect);
}

void QOR_ActivityFortuneCatMain::onAnimateDone()
{
    if (m_lit == kColumns)
        return;
    Node& column = *m_nodes[m_lit];
    if (const RefPtr<Node> light = loadSingleCcb("res/QV_ui_TX_diguang.ccbi")) {
        light->setPosition(Vec2{column.size().width / 2, column.size().height / 2});
        addEffect(light, column, -1);
    }
    ++m_lit;
    if (m_lit == 1)
        addEffect(loadSingleCcb("res/QV_Chirstmas_Lottery_draw03.ccbi"), *root());
    // Everything below runs once per draw, when the sixth column has stopped.
    if (m_lit < kColumns)
        return;

    // The amount reached becomes the start of the next roll, from which rollDistances counts.
    m_shown = m_target;
    m_lit = 0;
    scrollToTarget(m_shown);
    stopAllActions();
    updateMaxReward();
    m_closing = QOR_CustomWindow::create("res/QV_Chirstmas_Lottery_draw04.ccbi");
    if (m_closing) {
        addEffect(m_closing, *m_pNodeLightBase);
        m_closing->animator()->setOnFinished(guarded([this] { onEndAnimateDone(); }));
    } else {
        // Without the effect the draw is finished here; otherwise m_rolled would stay at 6 and
        // later draws would be turned away.
        onEndAnimateDone();
    }
    showMessage(fillMsg(text::Won, m_shown));
}

void QOR_ActivityFortuneCatMain::onEndAnimateDone()
{
    if (const RefPtr<QOR_CustomWindow> done = std::exchange(m_closing, nullptr); done && done->animator())
        done->animator()->setOnFinished({});
    // Allows the next draw and makes it start again from the units column.
    m_rolled = 0;
    // The list holds the lights, the effect on the root and the closing effect itself; it is
    // emptied so the next draw starts with none.
    for (const RefPtr<Node>& effect : std::exchange(m_effects, {}))
        effect->removeFromParent();
}
