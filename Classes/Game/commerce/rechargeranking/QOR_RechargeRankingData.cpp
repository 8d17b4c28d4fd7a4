#include "Game/commerce/rechargeranking/QOR_RechargeRankingData.h"

void QOR_RechargeRankingData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    m_rewards.clear();
    buffer.readFields(m_rank, m_name, m_rechargeNum);
    buffer.forEach([&] {
        // A kind that gives nothing is read past.
        if (RefPtr<QOR_RewardData> reward = QOR_RewardData::readRewardView(buffer))
            m_rewards.push_back(std::move(reward));
    });
}
