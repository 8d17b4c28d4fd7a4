#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionAprCardInterface;

/// The month card: what it takes to buy, its days left and the day's gold.
class QOR_LayerAprCard : public FeatureWindow<QOR_FunctionAprCardInterface> {
public:
    QOR_LayerAprCard();

    void onResetWnd() override;

private:
    void onGoChargeClicked();
    void onBuyClicked();
    void onReceiveClicked();

    RefPtr<Label> m_pTTFPayGold;
    RefPtr<Label> m_pTTFReachLimit;
    RefPtr<Label> m_pTTFLastDay;
    RefPtr<Label> m_pTTFCost;
    RefPtr<Label> m_pTTFGetGold;
    RefPtr<Node> m_pHaveCard;
    RefPtr<Node> m_pHaveBuy;
};
