#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// One of the things that a milestone gives.
class QOR_UnlockPreviewReward : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    i32 getType() const { return m_type; }
    i32 getItemId() const { return m_itemId; }
    i32 getItemNum() const { return m_itemNum; }

private:
    i32 m_type = 0;
    i32 m_itemId = 0;
    i32 m_itemNum = 0;
};

/// A milestone of the growth road: what a role level opens, and the reward for reaching it.
class QOR_UnlockPreviewData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    i32 getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getIcon() const { return m_icon; }
    i32 getUnLockLv() const { return m_unLockLv; }
    /// Whether the player's role has the level.
    bool isReached() const;
    RewardList createRewards() const;

private:
    i32 m_id = 0;
    std::string m_name;
    std::string m_icon;
    i32 m_unLockLv = 0;
    RefList<QOR_UnlockPreviewReward> m_rewards;
};
