#include "Game/items/data/QOR_SuitEquipmentData.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_SuitEquipmentData::load()
{
    m_suits = readRows<QOR_SuitTemplate>("config/suit.xml", "suits|set");
    return !m_suits.empty();
}

void QOR_SuitEquipmentData::destroy()
{
    m_suits.clear();
}

QOR_SuitTemplate* QOR_SuitEquipmentData::getSuitTemplateBy(i32 id) const
{
    return findBy(m_suits, &QOR_SuitTemplate::getId, id);
}
