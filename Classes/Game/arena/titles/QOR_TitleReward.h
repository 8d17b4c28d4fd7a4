#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// What the server grants for reaching an arena title.
class QOR_TitleReward : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u8 getTitle() const { return m_title; }
    const RewardList& getRewards() const { return m_rewards; }

private:
    u8 m_title = 0;
    RewardList m_rewards;
};
