/*
 * Loads four separate price lists from one XML file and looks up the price of the next purchase by
 * the number already made. destroy empties the lists again.
 */
#include "Game/commerce/recharge/QOR_BuyTimesManager.h"

#include "Game/commerce/recharge/QOR_BuyTimesData.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_BuyTimesManager::load()
{
    const auto file = QOR_XmlFile::create("config/role_dailybuy.xml");
    m_energy = file.readNodesByName<QOR_BuyTimesData>("rolebuy|rolebuyenergy|energybuy");
    m_discovery = file.readNodesByName<QOR_BuyTimesData>("rolebuy|rolebuydiscover|discoverbug");
    m_arena = file.readNodesByName<QOR_BuyTimesData>("rolebuy|rolebuyPVPtime|PVP");
    m_coin = file.readNodesByName<QOR_BuyTimesData>("rolebuy|rolebuycoin|coinbug");
    return file.selectFirst("rolebuy").has_value();
}

void QOR_BuyTimesManager::destroy()
{
    for (Prices* prices : {&m_energy, &m_discovery, &m_arena, &m_coin})
        prices->clear();
}

// The count has to match a row exactly: after 2 purchases the row with times 2 applies, and a
// count beyond the last row gives 0, not the last price.
u16 QOR_BuyTimesManager::getBuyTimes(const Prices& prices, int bought)
{
    const QOR_BuyTimesData* row = findBy(prices, &QOR_BuyTimesData::getTimes, bought);
    return row ? row->getGold() : 0;
}
