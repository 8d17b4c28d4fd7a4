/*
 * Turns a reward node of the configuration into an index, a description and a list of items, with
 * one id and count pair for each item child.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One item of a guild battle reward.
struct QOR_FamilyBattleRewardItem {
    int id = 0;
    int count = 0;
};

/// What a place in the guild battle gives.
class QOR_FamilyBattleReward : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("index", m_index);
        node.read("desc", m_desc);
        for (const QOR_XmlNode& item : node.select("item"))
            m_items.push_back({item.get<int>("id"), item.get<int>("num")});
        return true;
    }

    const std::string& getDesc() const { return m_desc; }
    int getIndex() const { return m_index; }
    const std::vector<QOR_FamilyBattleRewardItem>& getItems() const { return m_items; }

private:
    int m_index = 0;
    std::string m_desc;
    // readXmlNode appends here without clearing, so an object is meant to read one node: a second
    // would add its items to the first one's.
    std::vector<QOR_FamilyBattleRewardItem> m_items;
};
