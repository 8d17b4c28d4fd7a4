#pragma once

#include "Game/commerce/shop/QOR_ShopGoodsRewardTemplate.h"
#include "Game/commerce/shop/ShopIds.h"

/// One goods of the shops: what a purchase gives, its price and currency, and its limits and gates. Each shop holds
/// copies of its own, so that what was bought is counted per shop.
class QOR_ShopGoodsTemplate : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getGoodsID() const { return m_goodsId; }
    void setGoodsID(u16 id) { m_goodsId = id; }
    /// The limit in all; `shop::kNoLimit` for none.
    i32 getBuyNum() const { return m_buyNum; }
    void setBuyNum(i32 count) { m_buyNum = count; }
    i32 getRealBuyNum() const { return m_realBuyNum; }
    void setRealBuyNum(i32 count) { m_realBuyNum = count; }
    i32 getBuyNumPerDay() const { return m_buyNumPerDay; }
    void setBuyNumPerDay(i32 count) { m_buyNumPerDay = count; }
    i32 getRealBuyNumPerDay() const { return m_realBuyNumPerDay; }
    void setRealBuyNumPerDay(i32 count) { m_realBuyNumPerDay = count; }
    i32 getPrice() const { return m_price; }
    i32 getStar() const { return m_star; }
    u8 getCoinType() const { return m_coinType; }
    i8 getVipLimit() const { return m_vipLimit; }
    /// `shop::kNoLimit`, or the worst best arena rank that may buy.
    i16 getPvPLimit() const { return m_pvpLimit; }
    bool hasPvPLimit() const { return m_pvpLimit != shop::kNoLimit; }
    i8 getBulk() const { return m_bulk; }
    const std::string& getIcon() const { return m_icon; }
    const std::string& getDesc() const { return m_desc; }
    const std::string& getName() const { return m_name; }
    const RefList<QOR_ShopGoodsRewardTemplate>& getRewardArray() const { return m_rewards; }
    /// Null when the goods gives nothing.
    const QOR_ShopGoodsRewardTemplate* firstReward() const { return m_rewards.empty() ? nullptr : m_rewards[0].get(); }

    /// How many may still be bought: 0 or more for limited goods, and -1 for goods without a limit.
    i32 getBuyCountLeft() const;
    bool vipCheck() const;
    /// False without an arena.
    bool pvpCheck() const;
    /// The same fields, and the same reward entries.
    RefPtr<QOR_ShopGoodsTemplate> clone() const { return make<QOR_ShopGoodsTemplate>(*this); }

private:
    u16 m_goodsId = 0;
    i32 m_buyNum = 0;
    i32 m_realBuyNum = 0;
    i32 m_buyNumPerDay = 0;
    i32 m_realBuyNumPerDay = 0;
    i32 m_price = 0;
    i32 m_star = 0;
    u8 m_coinType = 0;
    i8 m_vipLimit = 0;
    i16 m_pvpLimit = shop::kNoLimit;
    i8 m_bulk = 0;
    std::string m_icon;
    std::string m_desc;
    std::string m_name;
    RefList<QOR_ShopGoodsRewardTemplate> m_rewards;
};
