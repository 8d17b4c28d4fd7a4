#pragma once

#include "Game/commerce/shop/QOR_ItemShopDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionItemShop;

/// The item shop's page: the goods of the everyday shop.
class QOR_ItemShopLayer : public FeatureWindow<QOR_FunctionItemShop> {
public:
    QOR_ItemShopLayer();

    /// One at once; any other count through the quantity dialog.
    void BuyItem(u16 shopId, u16 goodsId, u8 count);
    void BuyItem2(u16 shopId, u16 goodsId, int count);

private:
    void onFinishedInitialize() override;
    void onBuy(const shop::BuyReply& reply);
    void checkIsGuiding();

    QOR_ShopProcess m_process;
    QOR_ItemShopDataSource m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_pShoppropPanel;
};
