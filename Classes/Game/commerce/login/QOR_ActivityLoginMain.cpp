/*
 * Shows the login activity and sends the claim for its next day. Opening builds the table from the
 * days the controller already holds and asks for them again; the replies end the loading state and
 * refresh the rows and the button. The controller listens to the same replies and owns the days
 * and their states, so this window reads the outcome from it instead of changing any state itself.
 */
#include "Game/commerce/login/QOR_ActivityLoginMain.h"

#include "Game/commerce/login/QOR_ActivityLoginItem.h"
#include "Game/commerce/login/QOR_FunctionActivityLogin.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"

using namespace login;

QOR_ActivityLoginMain::QOR_ActivityLoginMain() : FeatureWindow("res/loginActivity_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pSpritePanel, m_pLabelTime, m_pLabelDesc, m_pNodeContainer, m_pBtnConfirm);
    bindMembers("m_pNodeReward{}", m_lastRewards);
    bindClose("onBtnClose");
    QOR_TAP(onBtnConfirm);
    onReply(msg::DaysReply, &QOR_ActivityLoginMain::onDays);
    onReply(msg::ClaimReply, &QOR_ActivityLoginMain::onClaim);
}

void QOR_ActivityLoginMain::onFinishedInitialize()
{
    const QOR_FunctionActivityLogin& activity = controller();
    m_source.setRows(activity.getDays());
    m_source.setUnitSize(QOR_ActivityLoginItem::getNodeSize());
    m_source.setCreateUnit([](const RefPtr<QOR_ActivityLoginData>& day, int) -> RefPtr<Node> {
        const auto cell = make<QOR_ActivityLoginItem>(day);
        // A failed row is replaced by an empty node, so the table still gets something for this
        // index.
        if (!cell)
            return make<Node>();
        const Size size = QOR_ActivityLoginItem::getNodeSize();
        // Puts the row at the middle of its area: for a size of 200 by 100 that is (100, 50).
        cell->setPosition(Vec2{size.width / 2, size.height / 2});
        return cell;
    });
    m_table = addTableView(*m_pNodeContainer, m_source, TableView::FillOrder::TopDown);
    // The last day's prize is drawn once, from the days known at opening; without days there is
    // nothing to draw.
    if (const QOR_RewardInfo* last = activity.getLastReward())
        QOR_ActivityLoginItem::showRewards(*last, m_lastRewards);
    showLoading();
    QOR_FunctionActivityLogin::requestActivityLoginList();
    updateDate();
    FeatureWindow::onFinishedInitialize();
}

void QOR_ActivityLoginMain::updateDate()
{
    const QOR_FunctionActivityLogin& activity = controller();
    m_pLabelTime->setText(NSGameHelper::formatTimeStringYMDWithPoint(activity.getActivityBeganTime()) + " - " +
                          NSGameHelper::formatTimeStringYMDWithPoint(activity.getActivityEndTime()));
}

void QOR_ActivityLoginMain::onResetWnd()
{
    if (m_table)
        m_table->reloadInPlace();
    m_pBtnConfirm->setEnabled(controller().checkRewardAvailable());
}

void QOR_ActivityLoginMain::onBtnConfirm()
{
    // The button was last set in onResetWnd, so the days are checked again before a request is
    // sent.
    if (!controller().checkRewardAvailable())
        return;
    showLoading();
    QOR_FunctionActivityLogin::sendGetReward();
}

void QOR_ActivityLoginMain::onDays()
{
    removeLoading();
    onResetWnd();
}

void QOR_ActivityLoginMain::onClaim(const ClaimReply& reply)
{
    // Done before the result is looked at, so that a failed claim does not leave the loading state
    // on.
    removeLoading();
    if (reply.result != ClaimResult::Claimed)
        return showMessage(text::ClaimFailed);
    // getCurReward depends on the day that the controller records in its own handler for this
    // reply, so that handler has to run before this one. If no day is found the popup is left out,
    // but the window is still refreshed.
    if (const QOR_RewardInfo* claimed = controller().getCurReward()) {
        if (const auto popup = QOR_LayerIconRewardMore::create(claimed->getRewardArray()))
            pushWindow(popup);
    }
    onResetWnd();
}
