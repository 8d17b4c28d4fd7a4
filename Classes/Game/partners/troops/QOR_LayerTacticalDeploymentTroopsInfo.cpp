/*
 * Fills a troop record from a server message or from a table row, and works out how long its
 * upgrade still runs. The message gives the id, the active flag and the end time; the rest comes
 * from the table, so a server record is complete only after setMsgBuffer.
 */
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsInfo.h"

#include "Engine/gfx/Picture.h"
#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/partners/troops/TroopIds.h"

#include <algorithm>

QOR_LayerTacticalDeploymentTroopsInfo::QOR_LayerTacticalDeploymentTroopsInfo()
    : m_open(roleLevel() >= troops::kOpeningRoleLevel)
{
    engine::pictures::addSheet("zhenfa.plist");
}

void QOR_LayerTacticalDeploymentTroopsInfo::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_row.tdtId);
    buffer.skip<u8>(); // The level, which the table gives too.
    buffer.readFields(m_active, m_upgradeTime);
}

bool QOR_LayerTacticalDeploymentTroopsInfo::readXmlNode(const QOR_XmlNode& node)
{
    node.read("ZhenID", m_row.tdtId);
    node.read("ZhenName", m_row.name);
    node.read("ZhenLevel", m_row.level);
    node.read("ZhenConsumeType", m_row.upgradeResourcesType);
    node.read("ZhenConsume", m_row.upgradeResources);
    node.read("ZhenConditionType", m_row.limitConditionType);
    node.read("ZhenCondition", m_row.limitConditionValue);
    node.read("ZhenIcon", m_row.icon);
    node.read("ZhenDescription", m_row.bonusDescription);
    node.read("zhenLimitDescription", m_row.limitDescription);
    return true;
}

// The cast makes an end time already past negative: an end of 100 at server time 105 gives -5,
// which is raised to 0.
int QOR_LayerTacticalDeploymentTroopsInfo::getSecondsLeft() const
{
    return m_upgradeTime == 0 ? 0 : std::max(0, static_cast<int>(m_upgradeTime - serverTime()));
}
