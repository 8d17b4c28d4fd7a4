#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// Items and partners in the form that mails carry, and many other features with them.
class QOR_MailReward : public QOR_ServerData {
public:
    /// Appends one group of rewards to what was read before.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    const RewardList& getItemList() const { return m_items; }
    const RewardList& getPartnerList() const { return m_partners; }
    /// The items, then the partners.
    RewardList getAllReward() const;

private:
    RewardList m_items;
    RewardList m_partners;
};
