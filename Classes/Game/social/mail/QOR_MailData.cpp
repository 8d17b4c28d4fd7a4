/*
 * Reads one mail in message order, its rewards standing between time and icon.
 */
#include "Game/social/mail/QOR_MailData.h"

void QOR_MailData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_uid, m_title, m_content, m_time);
    buffer.forEach([&] { m_reward->readMsgBuffer(buffer); });
    buffer.readFields(m_icon);
}
