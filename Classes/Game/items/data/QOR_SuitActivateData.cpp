/*
 * Reads one step of a suit and joins the texts of its bonuses.
 */
#include "Game/items/data/QOR_SuitActivateData.h"

bool QOR_SuitActivateData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("needAmount", m_needAmount);
    m_attributes = node.readNodesByName<QOR_SuitAttribute>("attr");
    return !m_attributes.empty();
}

std::string QOR_SuitActivateData::getAllSuitAttributeString() const
{
    std::string line;
    // Four spaces follow each bonus, the last one too.
    for (const auto& attribute : m_attributes)
        line += attribute->getAttrDescribe() + "    ";
    return line;
}
