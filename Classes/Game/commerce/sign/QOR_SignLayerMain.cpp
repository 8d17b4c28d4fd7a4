/*
 * Shows the sign-in days and carries out today's sign-in. onResetWnd takes the day and state from
 * the controller, sets the button and opens the preview over the window. A tap sends the draw; its
 * reply marks the day taken, shows the reward and redraws the list. When the window was opened as
 * a notice its close button is hidden, and the reward popup's callback leads on to the next window
 * instead.
 */
#include "Game/commerce/sign/QOR_SignLayerMain.h"

#include "Game/commerce/sign/QOR_FunctionSign.h"
#include "Game/commerce/sign/QOR_SignDataSource.h"
#include "Game/commerce/sign/QOR_SignLayerTomorrow.h"
#include "Game/commerce/sign/QOR_SignTomorrowData.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/social/notice/QOR_NoticeData.h"

using namespace sign;

namespace {

constexpr int kPreviewTag = 301;

} // namespace

QOR_SignLayerMain::QOR_SignLayerMain() : FeatureWindow("res/notice_layer_02.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pScaleSpriteFrame, m_pMenuClose, m_pNodeContainer, m_pBtnSign);
    QOR_TAP(onSignClicked, onCloseClicked);
    onReply(msg::DrawReply, &QOR_SignLayerMain::RecvDailyDraw);
    onReply(msg::LoginRewardsReply, &QOR_SignLayerMain::onLoginRewards);
}

// Defined here, where QOR_SignDataSource is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
QOR_SignLayerMain::~QOR_SignLayerMain() = default;

void QOR_SignLayerMain::setIsNoticeWindow(bool notice)
{
    m_isNotice = notice;
    m_pMenuClose->setVisible(!notice);
}

void QOR_SignLayerMain::onFinishedInitialize()
{
    // This must come first: it sets m_day, which the source takes as its start day. The table does
    // not exist yet, so the reload in there is skipped.
    onResetWnd();
    m_source = std::make_unique<QOR_SignDataSource>(controller(), m_day);
    m_table = addTableView(*m_pNodeContainer, *m_source, TableView::FillOrder::TopDown);
}

void QOR_SignLayerMain::onResetWnd()
{
    const QOR_DailyReward* daily = controller().getDailySign();
    // Without a daily sign-in there is nothing to sign, and no day to preview.
    m_uIsGet = daily ? SignState(daily->getIsGet()) : SignState::None;
    m_day = daily ? daily->getValue() : 1;
    m_pBtnSign->setEnabled(m_uIsGet == SignState::Open);
    if (daily)
        showPreview();
    if (m_table)
        m_table->reload();
}

void QOR_SignLayerMain::showPreview()
{
    // Past the last day that has a limit set for it, no preview is opened; a day equal to the
    // limit still gets one.
    if (instance<QOR_SignTomorrowData>().getDayLimit() < m_day)
        return;
    // A reset can happen more than once, so the preview from the last one is removed by its tag
    // before a new one is pushed.
    popChildWindow(kPreviewTag);
    const auto preview = make<QOR_SignLayerTomorrow>();
    if (!preview)
        return;
    preview->setTomorrowReward(instance<QOR_SignTomorrowData>().getRewardBySignDay(m_day));
    preview->setIsOpen(m_uIsGet == SignState::Open);
    preview->dirtyWindow();
    preview->setTag(kPreviewTag);
    pushWindow(preview);
}

void QOR_SignLayerMain::onSignClicked()
{
    showLoading();
    QOR_FunctionSign::SendDailyDraw(DailyKind::SignIn);
}

void QOR_SignLayerMain::onCloseClicked()
{
    popWindow();
    QOR_FunctionManager::removeUnusedResource();
}

void QOR_SignLayerMain::goNoticeWindow()
{
    if (!m_isNotice)
        return;
    popWindow();
    if (auto* notice = instanceIfAlive<QOR_NoticeData>())
        notice->goNextWindow();
}

void QOR_SignLayerMain::onLoginRewards()
{
    removeLoading();
    onResetWnd();
}

void QOR_SignLayerMain::RecvDailyDraw(const DrawReply& reply)
{
    removeLoading();
    // The button goes off whatever the result, so one reply ends the chance to tap again until a
    // reset finds the sign-in open.
    m_pBtnSign->setEnabled(false);
    if (reply.result != DrawResult::Signed) {
        // The button stays off, so the player needs another way out.
        m_pMenuClose->setVisible(true);
        return;
    }
    // The controller, which heard the reply first, has marked the sign-in taken.
    m_uIsGet = SignState::Taken;

    const QOR_MailReward* reward = controller().getLoginReward(m_day);
    const auto popup = reward ? QOR_LayerIconRewardMore::create(reward->getAllReward()) : nullptr;
    // In the notice the popup has no close menu of its own, and its callback moves the player on.
    if (popup && m_isNotice) {
        popup->setCallBack(guarded([this] { goNoticeWindow(); }));
        popup->setShowCloseMenu(false);
    }
    // Without a popup nothing would call goNoticeWindow, so the close button hidden for the notice
    // has to return.
    if (!popup)
        m_pMenuClose->setVisible(true);
    pushWindow(popup);
    // The redraw comes after m_uIsGet has changed, since the days read their state from it.
    NSGameHelper::reloadTableViewNoChangePos(m_table);
}
