/*
 * Fills a feature's row from its XML node and compares its level with the role's on each call, so
 * no result is stored. Reaching the level exactly is enough: a row with 10 opens at 10.
 */
#include "Game/shell/functions/QOR_FunctionItem.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/RoleLevel.h"

bool QOR_FunctionItem::readXmlNode(const QOR_XmlNode& node)
{
    m_functionType = FunctionType(node.get<u16>("type"));
    node.read("level", m_needLevel);
    node.read("name", m_functionName);
    node.read("des", m_description);
    node.read("activateccbi", m_activateCcbi);
    node.read("enable", m_enableFile);
    node.read("disable", m_disableFile);
    node.read("openlable", m_nameEnable);
    node.read("closelable", m_nameDisable);
    node.read("functioncard", m_worldCard);
    return true;
}

bool QOR_FunctionItem::isLevelReached() const
{
    return roleLevel() >= m_needLevel;
}
