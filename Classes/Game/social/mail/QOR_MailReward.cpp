/*
 * Reads item and partner rewards into two lists and joins them on request into a new list, leaving
 * both unchanged.
 */
#include "Game/social/mail/QOR_MailReward.h"

#include "Game/core/reward/QOR_RewardInfo.h"

void QOR_MailReward::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    QOR_RewardInfo::readMsgBufferMailReward(buffer, &m_items, &m_partners);
}

RewardList QOR_MailReward::getAllReward() const
{
    RewardList all = m_items;
    all.insert(all.end(), m_partners.begin(), m_partners.end());
    return all;
}
