#pragma once

#include "Game/commerce/shop/QOR_FirstPayTemplete.h"
#include "Game/commerce/shop/QOR_ShopTemplate.h"
#include "Game/core/config/QOR_NativeData.h"

/// What the shops sell, the shops themselves, the first payment's rewards and the pages of the VIP privileges.
class QOR_ShopTemplateData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// Null for an unknown id.
    QOR_ShopGoodsTemplate* getShopGoodsTemplate(u16 goodsId) const;
    QOR_ShopTemplate* getShopTemplete(u16 shopId) const;
    /// The shop's own copy of the goods, which counts what was bought there; null when either is unknown.
    QOR_ShopGoodsTemplate* getShopGoodsItemInShop(u16 shopId, u16 goodsId) const;
    const RefList<QOR_FirstPayTemplete>& getFirstPayTemplates() const { return m_firstPay; }
    /// Page n is the text of VIP level n + 1.
    const std::vector<std::string>& getVipContent() const { return m_vipTexts; }
    const std::vector<u16>& getShowCar() const { return m_showCards; }

private:
    void initGoodsConfig();
    void initShopConfig();
    void initShowCardConfig();
    void initFirstPayConfig();
    void initVipConfig();

    RefList<QOR_ShopGoodsTemplate> m_goods;
    RefList<QOR_ShopTemplate> m_shops;
    RefList<QOR_FirstPayTemplete> m_firstPay;
    std::vector<u16> m_showCards;
    std::vector<std::string> m_vipTexts;
};
