/*
 * Fills a chapter from its XML node: the plain attributes first, then the location, then the star
 * boxes, whose rewards readRewards gathers row by row.
 */
#include "Game/battle/campaign/config/QOR_ChapterData.h"

#include "Game/core/config/Points.h"

#include <fmt/format.h>

namespace {

RewardList readRewards(const QOR_XmlNode& chapter, std::string_view path)
{
    RewardList rewards;
    for (const QOR_XmlNode& row : chapter.select(path))
        rewards.push_back(
            QOR_RewardData::create(row.get<RewardType>("type"), row.get<u16>("id"), row.get<u32>("value")));
    return rewards;
}

} // namespace

bool QOR_ChapterData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    node.read("number", m_number);
    node.read("name", m_name);
    node.read("description", m_description);
    node.read("activateIcon", m_activateIcon);
    node.read("disableIcon", m_disableIcon);
    node.read("icon", m_icon);
    node.read("activeneedlevel", m_needLevel);
    node.read("activeneedpass", m_needPass);
    m_location = readPoint(node, "location");
    // The number runs from 1 beside the boxes, so the first box takes star_Num1 and the rows of
    // rewards1|reward. This matches getStarNum and getBoxRewards, which also count boxes from 1.
    for (int number = 1; StarBox & box : m_boxes) {
        node.read(fmt::format("star_Num{}", number).c_str(), box.starNeed);
        box.rewards = readRewards(node, fmt::format("rewards{}|reward", number));
        ++number;
    }
    return true;
}
