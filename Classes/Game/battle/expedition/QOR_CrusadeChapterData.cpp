/*
 * Fills one stage of the map from its table node and turns its place from percent into page units.
 */
#include "Game/battle/expedition/QOR_CrusadeChapterData.h"

#include "Game/core/config/Points.h"

bool QOR_CrusadeChapterData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    node.read("index", m_index);
    node.read("icon", m_icon);
    node.read("name", m_name);
    node.read("type", m_type);
    node.read("battlebg", m_battleBackground);

    m_location = readPoint(node, "location");
    return true;
}

engine::Vec2 QOR_CrusadeChapterData::positionOn(engine::Size page) const
{
    // A location of 50, 25 on a page of 640 by 1000 gives 320, 250.
    return {m_location.x / 100 * page.width, m_location.y / 100 * page.height};
}
