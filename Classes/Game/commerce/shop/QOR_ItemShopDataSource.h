#pragma once

#include "Game/commerce/shop/QOR_NodeItemShopUnit.h"
#include "Game/core/lists/UnitSource.h"

/// The goods of one shop as cells of a table.
class QOR_ItemShopDataSource : public RowSource<RefPtr<QOR_ShopGoodsTemplate>> {
public:
    /// Shows the shop's own goods, in the order of the configuration.
    QOR_ItemShopDataSource(u16 shopId, const QOR_ShopProcess& process);

    const RefList<QOR_ShopGoodsTemplate>& getGoodArray() const { return m_goods; }
    void setGoodArray(RefList<QOR_ShopGoodsTemplate> goods) { m_goods = std::move(goods); }
    const RefList<QOR_ShopGoodsTemplate>& rows() const override { return m_goods; }

private:
    u16 m_shopId;
    const QOR_ShopProcess& m_process;
    RefList<QOR_ShopGoodsTemplate> m_goods;
};
