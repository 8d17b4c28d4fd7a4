#include "Game/battle/road/RoadPlace.h"

#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/helper/Strings.h"

bool RoadPlace::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    std::vector<int> location = NSGameHelper::resolvIntValueFromString(node.queryAttributeByName("location"));
    location.resize(2);
    m_location = {float(location[0]), float(location[1])};
    return true;
}
