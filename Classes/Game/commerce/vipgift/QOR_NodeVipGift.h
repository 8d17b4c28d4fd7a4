#pragma once

#include "Game/commerce/shop/QOR_ShopGoodsTemplate.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One VIP pack: what it gives, its price and the VIP level that may buy it.
class QOR_NodeVipGift : public QOR_ResWindow {
public:
    using BuyCallback = std::function<void(u16 goodsId)>;

    QOR_NodeVipGift();

    static Size getUnitSize() { return nodeSizeOf<QOR_NodeVipGift>(); }
    void setData(const QOR_ShopGoodsTemplate* pack);
    void setBuyCallback(BuyCallback buy) { m_buy = std::move(buy); }

private:
    u16 m_goodsId = 0;
    BuyCallback m_buy;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLableTitle;
    RefPtr<Label> m_pLableCost;
    RefPtr<Label> m_pLableBuyNum;
    RefPtr<Label> m_pLableDiscribe;
    RefPtr<Node> m_pNodeIcon;
    RefPtr<Label> m_pLabelVipLimit;
    RefPtr<MenuItem> m_pMenuItemBuy;
    RefPtr<Node> m_pBtBuy;
};
