/*
 * Shows one treasure slot with its name, icon, price and buy button, and hands taps to the shop's
 * callbacks. setTreasureData keeps the slot and works out its price, then reseTreasure draws both.
 * The buy and detail handlers pass the slot on and do nothing while the slot or the matching
 * callback is absent.
 */
#include "Game/commerce/shop/QOR_ShopNodeGoods.h"

#include "Game/commerce/shop/QOR_TreasureShopData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/Texts.h"
#include "Game/items/data/ItemIds.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

QOR_ShopNodeGoods::QOR_ShopNodeGoods() : QOR_ResWindow("res/shop_node_unit.ccbi")
{
    QOR_BIND(m_pMenu, m_pNameTtf, m_pButBtn, m_pCostTtf, m_pMoneyIcon, m_pNodeItem, m_pCellSize);
    bindSize("m_pCellSize");
    QOR_TAP(onBuyClicked, onDetailClick);
}

RefPtr<QOR_ShopNodeGoods> QOR_ShopNodeGoods::create(QOR_Treasure* treasure, const QOR_TreasureShopData* offer)
{
    const RefPtr<QOR_ShopNodeGoods> node = make<QOR_ShopNodeGoods>();
    if (node)
        node->setTreasureData(treasure, offer);
    return node;
}

void QOR_ShopNodeGoods::onFinishedInitialize()
{
    m_pNameTtf->setShadow(engine::color::Black, {2, -2});
}

void QOR_ShopNodeGoods::setTreasureData(QOR_Treasure* treasure, const QOR_TreasureShopData* offer)
{
    m_treasure = treasure;
    // The price is worked out once, because the offer itself is not kept. Without a slot or an
    // offer it is 0.
    m_price = treasure && offer ? offer->priceOf(*treasure) : 0;
    reseTreasure();
}

// Redraws from the kept slot, so it can be called again after the slot's bought state changes. The
// price stays the one stored by setTreasureData.
void QOR_ShopNodeGoods::reseTreasure()
{
    if (!m_treasure)
        return;
    const QOR_Treasure& treasure = *m_treasure;
    const QOR_IconDecorationData& decoration = instance<QOR_IconDecorationData>();
    m_pNodeItem->removeAllChildren();
    if (treasure.getType() == QOR_Treasure::kItem) {
        QOR_ItemTemplate* item = findItemTemplate(treasure.getTypeID());
        if (!item)
            return;
        // Name and amount share one label: 5 of an item named Sword read "Sword*5". The colour
        // then follows the item's star.
        m_pNameTtf->setText(formatSafely("%s*%d", item->getName(), treasure.getNum()));
        decoration.setTextColor(m_pNameTtf, item->getItemStar());
        QOR_ItemNodeIcon* icon = m_pNodeItem->emplaceChild<QOR_ItemNodeIcon>();
        icon->setItemTemplate(item, 1, 0);
        icon->enableShadow(item::isDebris(item->getType()));
    } else {
        QOR_PartnerTemplate* partner = findPartnerTemplate(treasure.getTypeID());
        if (!partner)
            return;
        m_pNameTtf->setText(formatSafely("%s*%d", partner->getPartnerName(1), treasure.getNum()));
        decoration.setTextColor(m_pNameTtf, partner->getStar());
        m_pNodeItem->emplaceChild<QOR_PartnerNodeIcon>()->setPartnerTemplate(partner, 1, 0);
    }
    m_pCostTtf->setText(std::to_string(m_price));
    // A slot that has been bought keeps its picture and price, but its button no longer takes
    // taps.
    m_pButBtn->setEnabled(!treasure.getBought());
}

void QOR_ShopNodeGoods::onBuyClicked()
{
    if (m_treasure && m_process.buyTreasure)
        m_process.buyTreasure(*m_treasure);
}

void QOR_ShopNodeGoods::onDetailClick()
{
    if (m_treasure && m_process.showTreasure)
        m_process.showTreasure(*m_treasure);
}
