#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// One line of the recharge ranking: a rank, a player and what the rank wins. A line without a name only holds a
/// rank's place.
class QOR_RechargeRankingData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u8 getRank() const { return m_rank; }
    const std::string& getName() const { return m_name; }
    u32 getRechargeNum() const { return m_rechargeNum; }
    const RewardList& getRewards() const { return m_rewards; }

private:
    u8 m_rank = 0;
    std::string m_name;
    u32 m_rechargeNum = 0;
    RewardList m_rewards;
};
