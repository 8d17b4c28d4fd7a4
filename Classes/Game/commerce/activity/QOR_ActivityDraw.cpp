/*
 * Reads one reward entry in message order: its own fields, its reward, then the costs, which
 * replace those read before.
 */
#include "Game/commerce/activity/QOR_ActivityDraw.h"

void QOR_ActivityDraw::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_drawId, m_description, m_maxDrawTimes, m_alreadyDrawTimes, m_canDrawTimes);
    m_reward->readMsgBuffer(buffer);
    m_extraRewards.clear();
    buffer.forEach([&] {
        const auto cost = make<QOR_RewardInfo>();
        cost->readMsgBufferRewardView(buffer);
        m_extraRewards.push_back(cost);
    });
}
