#include "Game/family/board/QOR_FamilyLogNode.h"

#include "Game/core/helper/Times.h"
#include "Game/core/widgets/QOR_RichText.h"

namespace {

constexpr float kFontSize = 24;
constexpr float kFirstLine = 30;
constexpr float kTimeX = -240;
constexpr float kTextX = -190;
constexpr float kLineBox = 30;

} // namespace

QOR_FamilyLogNode::QOR_FamilyLogNode(RefList<QOR_FamilyLogData> day)
    : QOR_ResWindow("res/family_node_log.ccbi"), m_day(std::move(day))
{
    QOR_BIND(m_pNodeContent, m_pLabelDate, m_pNodeTitle);
}

void QOR_FamilyLogNode::setData(const RefList<QOR_FamilyLogData>& day)
{
    m_day = day;
}

void QOR_FamilyLogNode::onFinishedInitialize()
{
    const std::size_t count = m_day.size();
    // The lines are placed from the node's middle.
    Node& lines = *root();
    const float middle = m_pNodeContent->size().width / 2;
    // From the oldest line at the bottom up to the newest.
    for (std::size_t k = 0; k < count; ++k) {
        const QOR_FamilyLogData& line = *m_day[count - 1 - k];
        m_pLabelDate->setText(NSGameHelper::getDataTimeByUnixStamp(line.getTime(), true));
        const float y = kFirstLine + kLineHeight * float(k);
        const auto time = lines.emplaceChild<Label>(NSGameHelper::getHMByUnixStamp(line.getTime()), kFontSize);
        time->setAnchor({0.5f, 0});
        time->setPosition({middle + kTimeX, y});
        const auto text = make<QOR_RichText>(0, kFontSize);
        text->setRichText(line.getContent());
        // Its box is one line high, and a longer text runs on below it.
        text->setAnchor({0, 1});
        text->setPosition({middle + kTextX, y + kLineBox});
        lines.addChild(text);
    }
    const float grown = kLineHeight * float(count);
    m_pNodeContent->setSize({m_pNodeContent->size().width, m_pNodeContent->size().height + grown});
    m_pNodeTitle->setPosition(m_pNodeTitle->position() + Vec2{0, grown});
    setSize(m_pNodeContent->size());
}
