/*
 * Decodes a participant's fields in message order, then the list of fights that follows them.
 */
#include "Game/family/guild/QOR_FamilyBattleRole.h"

#include <algorithm>

void QOR_FamilyBattleRole::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_pos, m_roleId, m_familyId, m_name, m_iconIndex, m_level, m_unveiled, m_hpPercent, m_attackCount,
                      m_actionAbility, m_energyOwner, m_energyGet, m_score);
    m_logs = buffer.readList<QOR_FamilyBattleLog>();
    // A stable sort: fights with equal timestamps keep the order the message gave them.
    std::ranges::stable_sort(m_logs, std::greater{}, &QOR_FamilyBattleLog::getTimeStamp);
}
