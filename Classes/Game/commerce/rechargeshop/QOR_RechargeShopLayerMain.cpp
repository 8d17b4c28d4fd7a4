/*
 * Lists the packages, starts payments and redraws once the player's paid total has changed. A tap
 * reaches onPayClicked(), which pays at once or, on one platform, first asks the server and goes
 * on in onPayCheck(). pay() starts refresh(), which compares the total with m_shownTotalPaid every
 * second. When they differ it stops itself and calls onResetWnd(), which rebuilds the list and
 * takes the new total as shown. Closing leads home or back to the window underneath.
 */
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"

#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/commerce/rechargeshop/QOR_RechargeNodeFirstPayGift.h"
#include "Game/commerce/rechargeshop/QOR_RechargeNodePayUnit.h"
#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"
#include "Game/commerce/rechargeshop/RechargeShopIds.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/shell/account/AccountIds.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/payment/QOR_IAPOLManager.h"

using namespace rechargeshop;

// createMainWindow() leaves from empty when it was given no return point, and closing then leads
// home.
QOR_RechargeShopLayerMain::QOR_RechargeShopLayerMain(std::optional<QOR_FunctionRechargeShop::ReturnPoint> from)
    // It may lie over another feature's window, which must not get the taps between its rows.
    : FeatureWindow("res/recharge_layer_main.ccbi", Modal::AboveMenu), m_from(from)
{
    QOR_BIND(m_pLabelCurrentVipLevel, m_pLabelNextLevelNeed, m_pLabelNextVipLevel, m_pNodeRechargeInfo,
             m_pNodeProgressbar, m_pNodeMaxVipLevel, m_pNodeVipLevelStatus);
    QOR_TAP(onCheckVipRightClicked, onCloseClicked);
    setHeaderVisible(false);
    onReply(msg::DayPayReply, &QOR_RechargeShopLayerMain::onDayPay);
}

void QOR_RechargeShopLayerMain::onFinishedInitialize()
{
    // Adjusted first, because the scroll view takes its size from this node. The view in turn must
    // exist before onResetWnd() puts the list into it.
    NSGameHelper::adjustScrollNode(m_pNodeRechargeInfo);
    m_view = m_pNodeRechargeInfo->emplaceChild<ScrollView>(m_pNodeRechargeInfo->size());
    onResetWnd();
}

void QOR_RechargeShopLayerMain::onResetWnd()
{
    initContianer();
    VipProgress{m_pLabelCurrentVipLevel, m_pLabelNextLevelNeed, m_pLabelNextVipLevel,
                m_pNodeProgressbar,      m_pNodeVipLevelStatus, m_pNodeMaxVipLevel}
        .show(/*needBothRows=*/false);
    // The mark that refresh() measures against; a total equal to it means that nothing new was
    // paid.
    m_shownTotalPaid = instance<QOR_RoleData>().getGoldTotalPaid();
    if (m_firstPay) {
        // Cleared before the message, so that later resets do not show it again.
        m_firstPay = false;
        showMessage(rechargeshop::text::FirstPayTitle, QOR_IAPOLManager::getInstance()->getFirstPayDesc(),
                    common::text::Ok);
    }
}

void QOR_RechargeShopLayerMain::initContianer()
{
    const RefList<QOR_PayTemplate>& packages = QOR_IAPOLManager::getInstance()->getPayArray();
    const Size cell = QOR_RechargeNodePayUnit::getUnitSize();
    const auto list = make<Node>();
    // Rows are placed from the top down, with y growing upwards. Three packages of height 100 give
    // total and top 300; a gift of 150 raises total to 450 and sits at y 300, and the packages
    // follow at 200, 100 and 0. Without the gift the packages have the same places.
    float total = float(packages.size()) * cell.height;
    float top = total;

    if (instance<QOR_RoleData>().getGoldTotalPaid() == 0) {
        if (const auto gift = make<QOR_RechargeNodeFirstPayGift>()) {
            const Size giftSize = gift->getUnitSize();
            total += giftSize.height;
            gift->setPosition({0, total - giftSize.height});
            top = total - giftSize.height;
            list->addChild(gift);
        }
    }
    for (const RefPtr<QOR_PayTemplate>& package : packages) {
        if (!package)
            continue;
        const RefPtr<QOR_RechargeNodePayUnit> unit = QOR_RechargeNodePayUnit::create(package);
        // Skipped before top moves, so the next package takes this place.
        if (!unit)
            continue;
        unit->SetPayCallBack(guarded([this](QOR_PayTemplate* chosen) { onPayClicked(chosen); }));
        unit->setPosition({0, top - cell.height});
        top -= cell.height;
        list->addChild(unit);
    }
    list->setSize({m_pNodeRechargeInfo->size().width, total});
    NSGameHelper::showFromTop(*m_view, list);
}

void QOR_RechargeShopLayerMain::onPayClicked(QOR_PayTemplate* package)
{
    if (!package)
        return;
    if (QOR_UserManager::getInstance()->getPlatformId() != platform::Tencent)
        return pay(*package);
    // Held here until the answer comes, since the request itself names no package.
    m_pending = package;
    onSendTencentPayInfo();
}

void QOR_RechargeShopLayerMain::onSendTencentPayInfo()
{
    // Registered while a check is pending; a late answer to an earlier one is dropped.
    msgUnRegister(msg::PayCheckReply);
    onReply(msg::PayCheckReply, &QOR_RechargeShopLayerMain::onPayCheck);
    sendRequest(msg::PayCheck);
}

void QOR_RechargeShopLayerMain::pay(const QOR_PayTemplate& package)
{
    QOR_IAPOLManager::getInstance()->doPay(package.getID());
    // The payment is noticed only by a change of the total, so the poll goes on until there is
    // one.
    startTimer(&QOR_RechargeShopLayerMain::refresh, Timing::every(1));
}

void QOR_RechargeShopLayerMain::refresh()
{
    const u32 paid = instance<QOR_RoleData>().getGoldTotalPaid();
    if (paid == m_shownTotalPaid)
        return;
    // Leaving 0 means the first payment. The flag must be set before onResetWnd(), which shows the
    // message and overwrites m_shownTotalPaid.
    if (m_shownTotalPaid == 0)
        m_firstPay = true;
    stopTimer(&QOR_RechargeShopLayerMain::refresh);
    onResetWnd();
}

void QOR_RechargeShopLayerMain::onCheckVipRightClicked()
{
    QOR_VipLayerDescription::show();
}

void QOR_RechargeShopLayerMain::onCloseClicked()
{
    // Alone on its layer it has nothing to go back to.
    if (!m_from || !parent() || parent()->children().size() <= 1)
        return (void)enterFunction(FunctionType::Home);
    QOR_FunctionManager& registry = *QOR_FunctionManager::getInstance();
    // The registry gets back the values it held before the shop opened, so that it agrees with the
    // window that is uncovered.
    registry.setCurrentFunction(m_from->current);
    registry.setPreStackFunction(m_from->underCurrent);
    // popWindow() may drop the last other reference to this window, so one is held until the
    // method ends.
    const RefPtr<Node> self(this);
    popWindow();
}

void QOR_RechargeShopLayerMain::onPayCheck(QOR_MsgBuffer& reply)
{
    // One answer is taken for each check; the next check registers again.
    msgUnRegister(msg::PayCheckReply);
    const bool allowed = reply.next<PayCheckResult>() == PayCheckResult::Allowed;
    // Taken out whether the payment is allowed or refused, so no package is left over for a later
    // answer. The local reference keeps it alive through pay().
    const RefPtr<QOR_PayTemplate> pending = std::exchange(m_pending, nullptr);
    // The payment's own overlay stays up.
    if (!allowed)
        showMessage(text::PayRefusedTitle, text::PayRefused, text::PayRefusedButton);
    else if (pending)
        pay(*pending);
}

void QOR_RechargeShopLayerMain::onDayPay()
{
    removeLoading();
    // The cells read the stored flag while they are built, so a changed answer shows only once the
    // list is rebuilt.
    onResetWnd();
}
