/*
 * Reads the guild battle's state from a server message and finds participants by role id. The
 * fields have to be read in the order they arrive, with both participant lists between two groups
 * of plain values.
 */
#include "Game/family/guild/QOR_FamilyBattleInfo.h"

#include "Game/core/helper/Lookup.h"
#include "Game/core/net/Requests.h"

#include <algorithm>

void QOR_FamilyBattleInfo::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    const u32 now = serverTime();
    u32 stageLeft = 0;
    u16 battleLeft = 0;
    buffer.readFields(m_stage, stageLeft, m_signed, m_oppoFamilyId, m_oppoName, m_attackCount, m_inspectCount,
                      m_attackMax, m_inspectMax);
    // The message gives seconds left: 600 read at server time 1000 becomes the stamp 1600.
    nextStageStamp = now + stageLeft;
    for (RefList<QOR_FamilyBattleRole>* side : {&m_selfRoles, &m_oppoRoles}) {
        *side = buffer.readList<QOR_FamilyBattleRole>();
        // Stable, so participants with equal positions keep the order they came in.
        std::ranges::stable_sort(*side, std::less{}, &QOR_FamilyBattleRole::getPos);
    }
    buffer.readFields(m_lose, battleLeft, m_isJoined);
    nextValidBattleStamp = now + battleLeft;
}

QOR_FamilyBattleRole* QOR_FamilyBattleInfo::findRole(u32 roleId) const
{
    if (QOR_FamilyBattleRole* own = findBy(m_selfRoles, &QOR_FamilyBattleRole::getRoleId, roleId))
        return own;
    return findBy(m_oppoRoles, &QOR_FamilyBattleRole::getRoleId, roleId);
}
