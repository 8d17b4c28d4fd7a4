#pragma once

#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/commerce/rechargeshop/VipProgress.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/shell/payment/QOR_PayTemplate.h"

#include <optional>

/// The packages of gold, the first payment's gift while nothing was paid, and the way to the next VIP level. A
/// payment shows only as a change of the total paid, which the window looks for once a second. Opened over a
/// feature, it closes back to it; else to the home screen.
class QOR_RechargeShopLayerMain : public FeatureWindow<QOR_FunctionRechargeShop> {
public:
    explicit QOR_RechargeShopLayerMain(std::optional<QOR_FunctionRechargeShop::ReturnPoint> from = std::nullopt);

    void onResetWnd() override;
    void onPayClicked(QOR_PayTemplate* package);

private:
    void onFinishedInitialize() override;
    void initContianer();
    void pay(const QOR_PayTemplate& package);
    /// Asks whether the channel takes a payment now.
    void onSendTencentPayInfo();
    void refresh();
    void onDayPay();
    void onPayCheck(QOR_MsgBuffer& reply);
    void onCheckVipRightClicked();
    void onCloseClicked();

    std::optional<QOR_FunctionRechargeShop::ReturnPoint> m_from;
    u32 m_shownTotalPaid = 0;
    bool m_firstPay = false;
    RefPtr<ScrollView> m_view;
    RefPtr<QOR_PayTemplate> m_pending;

    RefPtr<Label> m_pLabelCurrentVipLevel;
    RefPtr<Label> m_pLabelNextLevelNeed;
    RefPtr<Label> m_pLabelNextVipLevel;
    RefPtr<Node> m_pNodeRechargeInfo;
    RefPtr<Node> m_pNodeProgressbar;
    RefPtr<Node> m_pNodeMaxVipLevel;
    RefPtr<Node> m_pNodeVipLevelStatus;
};
