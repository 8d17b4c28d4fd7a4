/*
 * Builds a shop's goods list from XML ids and books purchases on it. Each known id is looked up in
 * the goods table and cloned, so counts booked here leave the table's entry and other shops alone.
 * The goods table must therefore be filled before a shop is read.
 */
#include "Game/commerce/shop/QOR_ShopTemplate.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"

#include <algorithm>

bool QOR_ShopTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("ShopId", m_shopId);
    node.read("ShopName", m_shopName);
    // Reading the same shop again replaces its list and does not add to it.
    m_goods.clear();
    for (const QOR_XmlNode& child : node.select("GoodsID"))
        addGoods(child.getText());
    return true;
}

void QOR_ShopTemplate::readTixmlElement(const QOR_XmlNode& element)
{
    element.read("ShopId", m_shopId);
    element.read("ShopName", m_shopName);
    m_goods.clear();
    const std::vector<QOR_XmlNode> children = element.getChilden();
    // The first "GoodsID" marks the start, and names are not tested after it, so every later child
    // is taken as an id. Without one, first is the end and the list stays empty.
    const auto first = std::ranges::find(children, std::string_view("GoodsID"), &QOR_XmlNode::getName);
    for (auto child = first; child != children.end(); ++child)
        addGoods(child->getText());
}

void QOR_ShopTemplate::addGoods(std::string_view id)
{
    if (const QOR_ShopGoodsTemplate* goods = instance<QOR_ShopTemplateData>().getShopGoodsTemplate(toNumber<u16>(id)))
        m_goods.push_back(goods->clone());
}

QOR_ShopGoodsTemplate* QOR_ShopTemplate::getGoods(u16 goodsId) const
{
    const auto found = std::ranges::find(m_goods, goodsId, &QOR_ShopGoodsTemplate::getGoodsID);
    return found == m_goods.end() ? nullptr : found->get();
}

void QOR_ShopTemplate::updateBought(u16 goodsId, u16 count)
{
    QOR_ShopGoodsTemplate* goods = getGoods(goodsId);
    // Goods with an overall limit of 10 and a daily one of 3 count on the overall number; with the
    // daily limit alone they count by the day. Goods without limits also go to the overall number,
    // where it restricts nothing.
    if (!goods)
        return;
    // Only goods that are limited by the day alone count by the day.
    if (goods->hasPvPLimit() || goods->getBuyNum() != shop::kNoLimit || goods->getBuyNumPerDay() == shop::kNoLimit)
        goods->setRealBuyNum(goods->getRealBuyNum() + count);
    else
        goods->setRealBuyNumPerDay(goods->getRealBuyNumPerDay() + count);
}

// Books on the overall count whatever the goods' limits are, unlike updateBought, which picks the
// count.
void QOR_ShopTemplate::addBoughtCount(u16 goodsId, u16 count)
{
    if (QOR_ShopGoodsTemplate* goods = getGoods(goodsId))
        goods->setRealBuyNum(goods->getRealBuyNum() + count);
}

void QOR_ShopTemplate::addBoughtCountDaily(u16 goodsId, u16 count)
{
    if (QOR_ShopGoodsTemplate* goods = getGoods(goodsId))
        goods->setRealBuyNumPerDay(goods->getRealBuyNumPerDay() + count);
}
