/*
 * Holds one line of the sign-in log, filled either from a server buffer or directly from a name
 * and rewards.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// A member's sign-in and what it gave.
class QOR_FamilySignLog : public QOR_ServerData {
public:
    QOR_FamilySignLog() = default;
    // Used for the player's own sign-in, which the sign handler logs without fetching the list
    // again.
    QOR_FamilySignLog(std::string name, RefList<QOR_RewardData> rewards)
        : m_name(std::move(name)), m_rewards(std::move(rewards))
    {}

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const RefList<QOR_RewardData>& getRewardList() const { return m_rewards; }
    void setRewardList(RefList<QOR_RewardData> rewards) { m_rewards = std::move(rewards); }

private:
    std::string m_name;
    RefList<QOR_RewardData> m_rewards;
};
