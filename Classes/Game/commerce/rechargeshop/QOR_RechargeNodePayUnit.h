#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/payment/QOR_PayTemplate.h"

/// One package of gold in the recharge shop, with its price and what the first purchase adds.
class QOR_RechargeNodePayUnit : public QOR_ResWindow {
public:
    using PayCallBack = std::function<void(QOR_PayTemplate*)>;

    QOR_RechargeNodePayUnit();

    static RefPtr<QOR_RechargeNodePayUnit> create(QOR_PayTemplate* package);
    static Size getUnitSize() { return nodeSizeOf<QOR_RechargeNodePayUnit>(); }

    void SetPayTemplete(QOR_PayTemplate* package);
    void SetPayCallBack(PayCallBack callback) { m_payCallBack = std::move(callback); }
    void onResetWnd() override;

    /// Whether the package's first-purchase extra was taken: bit n - 1 of the word for a package n of 1 to 31.
    static bool get_int32_pos_bit(u32 word, int position);

private:
    void onBuyClicked();
    void setBtnEnable();

    RefPtr<Node> m_pNodeCellSize;
    RefPtr<Sprite> m_pIcon;
    RefPtr<Node> m_pNodeDiamondIcon;
    RefPtr<Label> m_pLabelCurrency;
    RefPtr<Label> m_pLabelPrice;
    RefPtr<Label> m_pLabelGlod;
    RefPtr<Label> m_pLabelBonus;
    RefPtr<Node> m_pNodeFirstPay;
    RefPtr<MenuItem> m_pBtnBuy;
    PayCallBack m_payCallBack;
    RefPtr<QOR_PayTemplate> m_package;
};
