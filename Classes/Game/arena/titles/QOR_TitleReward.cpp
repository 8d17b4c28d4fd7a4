/*
 * Reads a title id and its list of rewards from one XML node.
 */
#include "Game/arena/titles/QOR_TitleReward.h"

bool QOR_TitleReward::readXmlNode(const QOR_XmlNode& node)
{
    node.read("Id", m_title);
    // Reading again replaces the rewards instead of adding to them.
    m_rewards.clear();
    for (const QOR_XmlNode& entry : node.select("values"))
        m_rewards.push_back(
            QOR_RewardData::create(entry.get<RewardType>("type"), entry.get<u16>("value"), entry.get<u32>("number")));
    return true;
}
