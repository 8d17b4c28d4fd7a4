/*
 * Reads the member's name, then the rewards; a null reward parse leaves an empty reward list.
 */
#include "Game/family/guild/QOR_FamilySignLog.h"

#include "Game/family/guild/QOR_ParsingReward.h"

void QOR_FamilySignLog::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_name);
    if (const auto rewards = QOR_ParsingReward::create(buffer))
        m_rewards = rewards->getRewardArray();
    else
        m_rewards.clear();
}
