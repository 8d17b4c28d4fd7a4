/*
 * Reads a suit with its parts and its bonus steps.
 */
#include "Game/items/data/QOR_SuitTemplate.h"

#include "Game/core/helper/Strings.h"

bool QOR_SuitTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    node.read("name", m_name);
    // The parts are numbers in one text, read with `kMaxParts` as the limit.
    const auto parts = NSGameHelper::resolvIntValueFromString(node.queryAttributeByName("group"), kMaxParts);
    m_parts.assign(parts.begin(), parts.end());
    m_steps = node.readNodesByName<QOR_SuitActivateData>("activate");
    return true;
}
