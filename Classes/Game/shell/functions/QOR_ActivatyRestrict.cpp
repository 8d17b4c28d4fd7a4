/*
 * Reads one restriction row and tests the player's role against it. A minimum of 0 holds nobody
 * back, so a row can ask for one level alone.
 */
#include "Game/shell/functions/QOR_ActivatyRestrict.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"

bool QOR_ActivatyRestrict::readXmlNode(const QOR_XmlNode& node)
{
    m_type = FunctionType(node.get<u16>("type"));
    node.read("level", m_roleLevel);
    node.read("vip", m_vipLevel);
    return true;
}

bool QOR_ActivatyRestrict::isActivated() const
{
    const auto& role = instance<QOR_RoleData>();
    return role.getLevel() >= m_roleLevel && role.getVipLevel() >= m_vipLevel;
}
