#pragma once

#include "Game/commerce/shop/QOR_ShopGoodsTemplate.h"

/// One shop: which goods it lists, in order, each as a copy of its own.
class QOR_ShopTemplate : public QOR_ClientData {
public:
    /// Looks its goods up in `goods` by id; an unknown id is passed over.
    bool readXmlNode(const QOR_XmlNode& node) override;
    /// The same from an element of the shop list: its "GoodsID" children from the first on, and what follows them.
    void readTixmlElement(const QOR_XmlNode& element);

    i32 getShopID() const { return m_shopId; }
    void setShopID(i32 id) { m_shopId = id; }
    const std::string& getShopName() const { return m_shopName; }
    const RefList<QOR_ShopGoodsTemplate>& getGoods() const { return m_goods; }
    /// The shop's own copy; null when it does not list the goods.
    QOR_ShopGoodsTemplate* getGoods(u16 goodsId) const;

    /// Books a purchase on the count that limits it.
    void updateBought(u16 goodsId, u16 count);
    void addBoughtCount(u16 goodsId, u16 count);
    void addBoughtCountDaily(u16 goodsId, u16 count);

private:
    void addGoods(std::string_view id);

    i32 m_shopId = 0;
    std::string m_shopName;
    RefList<QOR_ShopGoodsTemplate> m_goods;
};
