/*
 * Loads the suits from one file and finds them by id.
 */
#include "Game/items/data/QOR_SuitEquipmentData.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_SuitEquipmentData::load()
{
    const auto file = QOR_XmlFile::create("config/suit.xml");
    // A file that has content but no suits counts as loaded and leaves the old table in place.
    if (auto suits = file.readNodesByName<QOR_SuitTemplate>("suits|set"); !suits.empty())
        m_suits = std::move(suits);
    return !file.getChilden().empty();
}

void QOR_SuitEquipmentData::destroy()
{
    m_suits.clear();
}

QOR_SuitTemplate* QOR_SuitEquipmentData::getSuitTemplateBy(i32 id) const
{
    return findBy(m_suits, &QOR_SuitTemplate::getId, id);
}
