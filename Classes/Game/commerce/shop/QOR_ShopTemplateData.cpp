/*
 * Loads the shop tables from their config files and finds goods and shops by id. load fills the
 * goods first and then the shops, which clone their entries from them. Lookups walk the lists from
 * the front and return null when nothing matches. The pointers they return belong to the table, so
 * after destroy they hold good just for callers that kept a reference of their own.
 */
#include "Game/commerce/shop/QOR_ShopTemplateData.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <algorithm>

bool QOR_ShopTemplateData::load()
{
    // Must come before initShopConfig: a shop passes over ids that the goods table does not know,
    // so the other order would leave the shops without these goods.
    initGoodsConfig();
    initShopConfig();
    initShowCardConfig();
    initFirstPayConfig();
    initVipConfig();
    return true;
}

void QOR_ShopTemplateData::destroy()
{
    m_goods.clear();
    m_shops.clear();
    m_firstPay.clear();
    m_showCards.clear();
    m_vipTexts.clear();
}

void QOR_ShopTemplateData::initGoodsConfig()
{
    m_goods = readRows<QOR_ShopGoodsTemplate>("config/shop/goods.xml", "Goods|GoodsItem");
}

void QOR_ShopTemplateData::initShopConfig()
{
    m_shops.clear();
    const QOR_XmlFile file = QOR_XmlFile::create("config/shop/shop.xml");
    const std::vector<QOR_XmlNode> roots = file.getChilden();
    if (roots.empty())
        return;
    // The shops are the first "ShopItem" and whatever follows it.
    const std::vector<QOR_XmlNode> elements = roots.front().getChilden();
    const auto first = std::ranges::find(elements, std::string_view("ShopItem"), &QOR_XmlNode::getName);
    // Elements after the first "ShopItem" are read as shops without a test of their name.
    for (auto element = first; element != elements.end(); ++element) {
        const auto shop = make<QOR_ShopTemplate>();
        shop->readTixmlElement(*element);
        m_shops.push_back(shop);
    }
}

void QOR_ShopTemplateData::initShowCardConfig()
{
    m_showCards.clear();
    for (const QOR_XmlNode& node : QOR_XmlFile::create("config/ShowCard.xml").select("ShowCard|CardIDs|CardID"))
        m_showCards.push_back(node.get<u16>("ID"));
}

void QOR_ShopTemplateData::initFirstPayConfig()
{
    // Loaded once per table, which the loader makes anew at every login.
    const RefList<QOR_FirstPayTemplete> rows =
        readRows<QOR_FirstPayTemplete>("config/shop/first_pay.xml", "firstpays|firstpay");
    // Appends, where the other loaders replace their lists, so a second call without destroy would
    // list each row twice.
    m_firstPay.insert(m_firstPay.end(), rows.begin(), rows.end());
}

void QOR_ShopTemplateData::initVipConfig()
{
    m_vipTexts.clear();
    // The texts keep the order of the file, and that order decides which VIP level a page stands
    // for.
    for (const QOR_XmlNode& node : QOR_XmlFile::create("config/vip_description.xml").select("helps|help"))
        m_vipTexts.push_back(node.get<std::string>("vip"));
}

QOR_ShopGoodsTemplate* QOR_ShopTemplateData::getShopGoodsTemplate(u16 goodsId) const
{
    // If two rows share an id, the first one is found.
    const auto found = std::ranges::find(m_goods, goodsId, &QOR_ShopGoodsTemplate::getGoodsID);
    return found == m_goods.end() ? nullptr : found->get();
}

QOR_ShopTemplate* QOR_ShopTemplateData::getShopTemplete(u16 shopId) const
{
    const auto found = std::ranges::find(m_shops, i32{shopId}, &QOR_ShopTemplate::getShopID);
    return found == m_shops.end() ? nullptr : found->get();
}

QOR_ShopGoodsTemplate* QOR_ShopTemplateData::getShopGoodsItemInShop(u16 shopId, u16 goodsId) const
{
    // Both steps can fail: an unknown shop gives null here, and a known shop that does not list
    // the goods gives null from getGoods.
    const QOR_ShopTemplate* shop = getShopTemplete(shopId);
    return shop ? shop->getGoods(goodsId) : nullptr;
}
