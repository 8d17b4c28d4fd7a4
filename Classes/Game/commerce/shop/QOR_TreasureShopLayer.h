#pragma once

#include "Game/commerce/shop/QOR_ShopNodeGoods.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionTreasureShop;

/// The treasure shop's page: six slots in two columns, the sale and the clocks to its end and the next refresh.
class QOR_TreasureShopLayer : public FeatureWindow<QOR_FunctionTreasureShop> {
public:
    static constexpr std::size_t kShownSlots = 6;

    QOR_TreasureShopLayer();

    void onResetWnd() override;
    void BuyTreasure(QOR_Treasure& treasure);
    void onQuickFreeClick();

private:
    void onFinishedInitialize() override;
    void updateClocks();
    void onNewOffer();
    void onRefresh(const shop::TreasureReply& reply);
    void onBuy(const shop::TreasureReply& reply);

    RefList<QOR_ShopNodeGoods> m_slots;
    QOR_ShopProcess m_process;

    RefPtr<Node> m_pPromotionsNode;
    RefPtr<Label> m_pTimeTtf;
    RefPtr<Label> m_pNameTtf;
    RefPtr<Label> m_pNextRefreshTimeTtf;
    RefPtr<Label> m_pRefreshTimeTtf;
    RefPtr<Label> m_pFreshCount;
};
