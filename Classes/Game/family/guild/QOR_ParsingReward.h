#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// The reward list of the family's sign-in messages: a u16 count of (u8 kind, u32 value).
class QOR_ParsingReward : public QOR_ServerData {
public:
    /// Null when the list holds a kind that it does not know.
    static RefPtr<QOR_ParsingReward> create(QOR_MsgBuffer& buffer);
    bool init(QOR_MsgBuffer& buffer);

    void readMsgBuffer(QOR_MsgBuffer& buffer) override { read(buffer); }
    const RefList<QOR_RewardData>& getRewardArray() const { return m_rewards; }

private:
    bool read(QOR_MsgBuffer& buffer);

    RefList<QOR_RewardData> m_rewards;
};
