/*
 * Reads an item mentioned in a message and words it for display, looking its name and star up in
 * the template table.
 */
#include "Game/items/data/QOR_ItemView.h"

#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/Texts.h"
#include "Game/core/widgets/QOR_RichElementText.h"
#include "Game/items/data/QOR_ItemTemplateData.h"

#include <fmt/format.h>

namespace {
constexpr std::size_t kNameBytes = 31;
}

void QOR_ItemView::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_templateId, m_level, m_rank, m_count);
}

u8 QOR_ItemView::getNameString(std::string& text) const
{
    const QOR_ItemTemplate* row = findItemTemplate(m_templateId);
    if (!row)
        return 0;
    // The limit covers the whole text, so a long name can cost the count.
    text = cutToBytes(fmt::format("{} x{}", row->getNameByRank(m_rank), m_count), kNameBytes);
    return row->getItemStar();
}

u8 QOR_ItemView::getNameRichString(std::string& text) const
{
    const u8 star = getNameString(text);
    // A star of 0 also stands for an unknown template, where `text` was not written and must stay
    // as it is.
    if (star != 0)
        text = QOR_RichElementText::convert2RichText(text, instance<QOR_IconDecorationData>().getColorByStar(star));
    return star;
}
