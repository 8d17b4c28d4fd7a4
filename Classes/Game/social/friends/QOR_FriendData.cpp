/*
 * Reads a friend in the message's fixed order; fields that are not kept are still consumed, so
 * that the later ones stay aligned.
 */
#include "Game/social/friends/QOR_FriendData.h"

void QOR_FriendData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_roleId, m_isMale, m_level, m_title, m_roleName, m_power, m_logoutTime);
    buffer.next<std::string>();
    buffer.readFields(m_head);
    buffer.skip<u32>();
    buffer.readFields(m_guardTid, m_guardRank, m_drawEnergy, m_givenEnergy, m_sendTime);
    buffer.skip<u32, u32, u32, u32>();
    buffer.readFields(m_challenged);
}
