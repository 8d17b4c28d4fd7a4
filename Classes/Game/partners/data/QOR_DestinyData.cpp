/*
 * Reads the destinies from XML and finds them by id; a load without rows fails and leaves the
 * earlier list in place.
 */
#include "Game/partners/data/QOR_DestinyData.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_DestinyData::load()
{
    auto destinies = readRows<QOR_PartnerDestiny>("config/Bond.xml", "destinys|destiny");
    if (destinies.empty())
        return false;
    m_destinies = std::move(destinies);
    return true;
}

QOR_PartnerDestiny* QOR_DestinyData::getPartnerDestiny(u16 id) const
{
    return findBy(m_destinies, &QOR_PartnerDestiny::getID, id);
}
