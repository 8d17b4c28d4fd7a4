#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionShop;

/// The shops: the currencies, a button per page and the page on show.
class QOR_ShopLayerMain : public FeatureWindow<QOR_FunctionShop> {
public:
    QOR_ShopLayerMain();

    /// Puts that page in the page area, unless it is the one on show or locked.
    void openShop(int page);
    int getCurrentPage() const { return m_currentPage; }

private:
    void onFinishedInitialize() override;
    void onPageClicked(Node& sender);
    void onBtnChargeClick();
    void onCloseClicked();
    void updateCurrency();

    int m_currentPage = 4;

    RefPtr<Label> m_pPageName;
    RefPtr<Node> m_pBtnCharge;
    RefPtr<Button> m_pBtnItemShop;
    RefPtr<Button> m_pBtnGlodShop;
    RefPtr<Button> m_pBtnBadgeShop;
    RefPtr<Node> m_pNodePageRoot;
    RefPtr<NineSlice> m_pSpritePanel;
    RefPtr<NineSlice> m_pSpriteBottomPanel;
    RefPtr<Label> m_pLabelDimond;
    RefPtr<Label> m_pLabelGold;
    RefPtr<Label> m_pLabelReputation;
};
