#include "Game/core/tables/QOR_IconDecoration.h"

#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/helper/Strings.h"

bool QOR_IconDecoration::readXmlNode(const QOR_XmlNode& node)
{
    const int star = node.get<int>("star");
    if (star < 1 || star > kTopStar)
        return false;
    m_star = u8(star);
    node.read("cardFrame", m_cardFrame);
    node.read("MonsterHeadFrame", m_partnerIconFrame);
    node.read("ItemHeadFrame", m_itemIconFrame);
    node.read("petCircleIcon", m_partnerCircleFrame);
    node.read("itemCircleIcon", m_itemCircleFrame);
    node.read("rankFrame1", m_rankFrames[0]);
    node.read("rankFrame2", m_rankFrames[1]);
    node.read("rankFrame3", m_rankFrames[2]);
    const auto rgb = NSGameHelper::resolvIntValueFromString(node.queryAttributeByName("headFrameColor"));
    if (rgb.size() == 3)
        m_color = {u8(rgb[0]), u8(rgb[1]), u8(rgb[2])};
    return true;
}

const std::string& QOR_IconDecoration::getRankFrameByShape(int shape) const
{
    const auto index = std::size_t(shape) - 1;
    return m_rankFrames[index < m_rankFrames.size() ? index : 0];
}
