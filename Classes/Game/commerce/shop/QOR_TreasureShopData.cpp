/*
 * Decodes the treasure shop's offer from server messages and works out what its slots cost. The
 * full message is the sale followed by the refresh time and the slots; each part can also be read
 * alone and then leaves the other fields as they were.
 */
#include "Game/commerce/shop/QOR_TreasureShopData.h"

#include <limits>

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
    // Four factors of up to 88 bits in all; a division in floating point would round the largest ones up.
    __extension__ using Wide = unsigned __int128;
    // Widening the first factor makes the whole chain multiply in 128 bits. Two at 50 each with a
    // mul of 1 and discounts of 8000 give 800000, hence 80.
    const Wide product = Wide{treasure.getNum()} * treasure.getCostValue() * m_mul * m_discounts;
    const Wide price = product / 10000;
    return price > std::numeric_limits<u64>::max() ? std::numeric_limits<u64>::max() : u64(price);
}
