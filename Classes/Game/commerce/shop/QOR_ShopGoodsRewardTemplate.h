#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// What one purchase of a goods gives.
class QOR_ShopGoodsRewardTemplate : public QOR_ClientData {
public:
    /// The item type; any other value names a partner.
    static constexpr u8 kItem = 1;

    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("RewardType", m_rewardType);
        node.read("RewardValue", m_rewardValue);
        node.read("BuyNumOnce", m_buyNumOnce);
        node.read("level", m_level);
        node.read("Ranking", m_ranking);
        return true;
    }

    u8 getRewardType() const { return m_rewardType; }
    bool isItem() const { return m_rewardType == kItem; }
    /// The template id of the item or partner.
    i32 getRewardValue() const { return m_rewardValue; }
    i32 getBuyNumOnce() const { return m_buyNumOnce; }
    i32 getLevel() const { return m_level; }
    i32 getRanking() const { return m_ranking; }

private:
    u8 m_rewardType = 0;
    i32 m_rewardValue = 0;
    i32 m_buyNumOnce = 0;
    i32 m_level = 0;
    i32 m_ranking = 0;
};
