/*
 * Reads a catch in the order of the message, items first and then four numbers, leaving out
 * entries that give no item.
 */
#include "Game/commerce/fishing/QOR_CheckCaseRewardData.h"

#include "Game/core/net/QOR_MsgBuffer.h"

void QOR_CheckCaseRewardData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    m_items.clear();
    buffer.forEach([&] {
        if (const auto item = QOR_RewardData::readIdNum(buffer, RewardType::Item))
            m_items.push_back(item);
    });
    buffer.readFields(m_roleExp, m_partnerExp, m_coin, m_crit);
}
