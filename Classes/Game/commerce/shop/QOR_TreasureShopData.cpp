#include "Game/commerce/shop/QOR_TreasureShopData.h"

void QOR_TreasureShopData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    readShopTreasureNewSctivity(buffer);
    readTreasureNewShop(buffer);
}

void QOR_TreasureShopData::readShopTreasureNewSctivity(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_activityName, m_activityEndTime, m_mul, m_discounts);
}

void QOR_TreasureShopData::readTreasureNewShop(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_nextRefreshTime);
    newList(buffer);
}

void QOR_TreasureShopData::newList(QOR_MsgBuffer& buffer)
{
    m_treasures = buffer.readList<QOR_Treasure>();
}

void QOR_TreasureShopData::markBought(u8 index)
{
    for (const RefPtr<QOR_Treasure>& treasure : m_treasures) {
        if (treasure->getIndex() == index)
            treasure->setBought(true);
    }
}

u64 QOR_TreasureShopData::priceOf(const QOR_Treasure& treasure) const
{
    const u64 product = u64{treasure.getNum()} * treasure.getCostValue() * m_mul * m_discounts;
    return u64(double(product) / 10000.0);
}
