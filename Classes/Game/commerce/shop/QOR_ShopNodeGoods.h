#pragma once

#include "Game/commerce/shop/QOR_ShopProcess.h"
#include "Game/core/window/QOR_ResWindow.h"

class QOR_TreasureShopData;

/// One slot of the treasure shop: what it holds, its price and its buy button.
class QOR_ShopNodeGoods : public QOR_ResWindow {
public:
    QOR_ShopNodeGoods();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_ShopNodeGoods> create(QOR_Treasure* treasure, const QOR_TreasureShopData* offer);
    static Size getUnitSize() { return nodeSizeOf<QOR_ShopNodeGoods>(); }

    /// The node keeps the slot, which the offer may drop before the window rebuilds.
    void setTreasureData(QOR_Treasure* treasure, const QOR_TreasureShopData* offer);
    void setProcess(const QOR_ShopProcess& process) { m_process = process; }
    void reseTreasure();

private:
    void onFinishedInitialize() override;
    void onBuyClicked();
    void onDetailClick();

    RefPtr<QOR_Treasure> m_treasure;
    u64 m_price = 0;
    QOR_ShopProcess m_process;

    RefPtr<Menu> m_pMenu;
    RefPtr<Label> m_pNameTtf;
    RefPtr<Button> m_pButBtn;
    RefPtr<Label> m_pCostTtf;
    RefPtr<Sprite> m_pMoneyIcon;
    RefPtr<Node> m_pNodeItem;
    RefPtr<Node> m_pCellSize;
};
