/*
 * Reads one stage from the server's list and picks out the rewards that belong to a prize.
 */
#include "Game/battle/expedition/QOR_CrusadeServerChapterData.h"

#include "Game/core/net/QOR_MsgBuffer.h"

using expedition::Prize;

void QOR_CrusadeServerChapterData::readConvertMsgBuff(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_battleId, m_kind, m_passed, m_roleId, m_roleName, m_headIcon, m_attributeBonus);
    // A second read replaces the rewards instead of adding to them.
    m_rewards.clear();
    buffer.forEach([&] { m_rewards.emplace_back(make<QOR_RewardInfo>())->readMsgBufferRewardView(buffer); });
}

RewardList QOR_CrusadeServerChapterData::rewardsFor(Prize prize) const
{
    RewardList rewards;
    for (std::size_t entry = 0; entry < m_rewards.size(); ++entry) {
        // Box takes all entries. Otherwise the distance from FirstReward is the index: FirstReward
        // takes entry 0, the next value entry 1.
        if (prize == Prize::Box || std::size_t(prize) == std::size_t(Prize::FirstReward) + entry)
            std::ranges::copy(m_rewards[entry]->getRewardArray(), std::back_inserter(rewards));
    }
    return rewards;
}
