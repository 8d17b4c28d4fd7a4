#include "Game/battle/expedition/QOR_CrusadeChapterData.h"

#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/helper/Strings.h"

bool QOR_CrusadeChapterData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    node.read("index", m_index);
    node.read("icon", m_icon);
    node.read("name", m_name);
    node.read("type", m_type);
    node.read("battlebg", m_battleBackground);

    std::vector<int> location = NSGameHelper::resolvIntValueFromString(node.queryAttributeByName("location"), 2);
    location.resize(2);
    m_location = {float(location[0]), float(location[1])};
    return true;
}

engine::Vec2 QOR_CrusadeChapterData::positionOn(engine::Size page) const
{
    return {m_location.x / 100 * page.width, m_location.y / 100 * page.height};
}
