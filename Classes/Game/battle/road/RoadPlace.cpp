/*
 * Reads the id and location that stages and boxes share.
 */
#include "Game/battle/road/RoadPlace.h"

#include "Game/core/config/Points.h"

bool RoadPlace::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    m_location = readPoint(node, "location");
    return true;
}
