#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// What the player has received or can receive, read from any of the forms in which replies carry it.
class QOR_RewardInfo : public QOR_ServerData {
public:
    /// The full form: coin, experience, gold, berry, items, partners. Replaces the list, leaving out counts of 0.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// The battle form: coin, experience, items, partners, berry. Replaces the list, keeping counts of 0.
    void readMsgBufferReward(QOR_MsgBuffer& buffer);

    /// Appends one `QOR_RewardData::readRewardView`, if that gives an entry.
    void readMsgBufferRewardView(QOR_MsgBuffer& buffer);
    /// Appends one `QOR_RewardData::readShortView`.
    void readMsgBufferRewardView2(QOR_MsgBuffer& buffer);
    /// Appends a counted list of items and one of partners.
    void readMsgBufferMailReward(QOR_MsgBuffer& buffer);
    /// The same into two lists; the entries for one that is null are dropped.
    static void readMsgBufferMailReward(QOR_MsgBuffer& buffer, RewardList* items, RewardList* partners);

    const RewardList& getRewardArray() const { return m_rewards; }
    RewardList& getRewardArray() { return m_rewards; }

private:
    void readItemsAndPartners(QOR_MsgBuffer& buffer);

    RewardList m_rewards;
};
