/*
 * Fills the head of an activity's pane and runs its countdown. onResetWnd writes the description
 * and progress, then starts the timer if the activity has an end. On the timer, check asks for a
 * new list while the refresh flag is set, and otherwise rewrites the time left. When time is up
 * the controller drops the activity first and the window is told second, so that its rebuild no
 * longer meets it.
 */
#include "Game/commerce/activity/QOR_ActivityNodeDesc.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/activity/QOR_ActivityCallBackProcess.h"
#include "Game/commerce/activity/QOR_FunctionActivity.h"
#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/core/function/QOR_FunctionManager.h"

#include <fmt/format.h>

using namespace activity;

namespace {

constexpr i64 kDay = 86400;

} // namespace

QOR_ActivityNodeDesc::QOR_ActivityNodeDesc() : QOR_ResWindow("res/activity_node_des.ccbi")
{
    bindSize();
    QOR_BIND(m_pDiscription, m_pTimeCount, m_pDetail);
    QOR_BIND_OPTIONAL(m_pDrawPart);
    QOR_TAP(onReChargeClicked);
    // The part of the layout that an entry of a description activity uses.
    bindTap("onClickCollect", [] {});
}

RefPtr<QOR_ActivityNodeDesc> QOR_ActivityNodeDesc::create(const RefPtr<QOR_AcitivityData>& record)
{
    const auto cell = make<QOR_ActivityNodeDesc>();
    if (!cell)
        return nullptr;
    // The record has to be in place before onResetWnd, which does nothing without one.
    cell->m_record = record;
    cell->onResetWnd();
    return cell;
}

void QOR_ActivityNodeDesc::onFinishedInitialize()
{
    if (m_pDrawPart)
        m_pDrawPart->setVisible(false);
    m_pDiscription->setText("");
    m_pTimeCount->setText("");
    m_pDetail->setText("");
}

void QOR_ActivityNodeDesc::onResetWnd()
{
    if (!m_record)
        return;
    m_pDiscription->setText(m_record->getActivityDesc());
    setNomCount(m_record->getActivityType(), m_record->getTypeValue());
    if (m_record->getEndTime() == 0) {
        // An earlier end time may have left the countdown running.
        stopTimer(&QOR_ActivityNodeDesc::check);
        m_pTimeCount->setText(getMsg(text::NoEnd));
        return;
    }
    startTimer(&QOR_ActivityNodeDesc::check);
    // Called directly as well, so the time is written without waiting for the timer.
    check();
}

void QOR_ActivityNodeDesc::setNomCount(Kind type, u32 value)
{
    m_pDetail->setVisible(true);
    switch (type) {
    case Kind::PayDays: return m_pDetail->setText(fillMsg(text::PayDays, value));
    // The amount paid is divided by 10 for display and the remainder is lost: 125 shows as 12. The
    // amount consumed is shown as it is.
    case Kind::TotalPay: return m_pDetail->setText(fillMsg(text::TotalPaid, value / 10));
    case Kind::TotalConsume: return m_pDetail->setText(fillMsg(text::TotalConsumed, value));
    default: return m_pDetail->setVisible(false);
    }
}

void QOR_ActivityNodeDesc::check()
{
    QOR_FunctionActivity* controller = QOR_FunctionActivity::getInstance();
    if (engine::settings::getBool(kRefreshKey)) {
        // Asked once; the list that answers clears the flag.
        if (controller && controller->SendActivityGetList())
            showLoading();
        return;
    }
    if (!m_record || !m_record->getHasDetailInfo())
        return;
    // Signed 64-bit values let an end that has passed come out as negative; an unsigned
    // subtraction would give a huge time left.
    const i64 left = i64{m_record->getEndTime()} - i64{serverTime()};
    // For 93784 seconds: 1 day, 7384 / 3600 = 02 hours, 184 / 60 = 03 minutes and 04 seconds.
    m_pTimeCount->setText(fillMsg(text::Ends, fmt::format("{}", left / kDay), fmt::format("{:02d}", left % kDay / 3600),
                                  fmt::format("{:02d}", left % 3600 / 60), fmt::format("{:02d}", left % 60)));
    if (left >= 1)
        return;
    stopTimer(&QOR_ActivityNodeDesc::check);
    // Keeps the record alive for the callback, since the removal and the rebuild can release the
    // other references to it.
    const RefPtr<QOR_AcitivityData> ended = m_record;
    if (controller)
        controller->RemoveActivityData(ended->getActivityID());
    if (m_process && m_process->removeActivity)
        m_process->removeActivity(*ended);
}

void QOR_ActivityNodeDesc::onReChargeClicked()
{
    QOR_FunctionRechargeShop::enterOverCurrent();
}
