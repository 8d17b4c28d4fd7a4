#pragma once

#include "Game/commerce/shop/QOR_ItemShopDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionBadgeShop;

/// The badge shop's page: what can be bought now comes first.
class QOR_BadgeShopLayer : public FeatureWindow<QOR_FunctionBadgeShop> {
public:
    QOR_BadgeShopLayer();

    /// Always for the badge shop, whatever shop the cell names.
    void BuyItem(u16 shopId, u16 goodsId, u8 count);
    void BuyItem2(u16 shopId, u16 goodsId, int count);

    /// Buyable rank goods, ordinary goods, rank goods out of reach, then sold-out rank goods.
    static RefList<QOR_ShopGoodsTemplate> sort(const RefList<QOR_ShopGoodsTemplate>& goods);

private:
    void onFinishedInitialize() override;
    void onBuy(const shop::BuyReply& reply);

    QOR_ShopProcess m_process;
    QOR_ItemShopDataSource m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_pShoppropPanel;
};
