/*
 * Turns the goods of one shop into table cells and gives each cell the page's callbacks. When the
 * shop is not found, the list stays empty.
 */
#include "Game/commerce/shop/QOR_ItemShopDataSource.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

QOR_ItemShopDataSource::QOR_ItemShopDataSource(u16 shopId, const QOR_ShopProcess& process)
    : m_shopId(shopId), m_process(process)
{
    if (const QOR_ShopTemplate* shop = instance<QOR_ShopTemplateData>().getShopTemplete(shopId))
        m_goods = shop->getGoods();
    setUnitSize(QOR_NodeItemShopUnit::getUnitSize());
    setCreateUnit([this](const RefPtr<QOR_ShopGoodsTemplate>& goods, int index) -> RefPtr<Node> {
        // The index counts the rows as shown, so a new order of the goods puts the tutorial on
        // other goods.
        const bool tutorial = index == instance<QOR_TutorialManager>().getCellIndex();
        const RefPtr<QOR_NodeItemShopUnit> cell = QOR_NodeItemShopUnit::create(goods, tutorial);
        if (!cell)
            return make<Node>();
        cell->setProcess(m_process);
        return cell;
    });
}
