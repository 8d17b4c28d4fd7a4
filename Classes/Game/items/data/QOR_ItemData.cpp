/*
 * Fills an item from either of two server messages or from a template id, and looks up the
 * template on demand for the questions that need it. The lookup is cached in m_template, so both
 * readers clear it after changing the id.
 */
#include "Game/items/data/QOR_ItemData.h"

#include "Game/core/text/Texts.h"
#include "Game/items/data/QOR_ItemTemplateData.h"

#include <fmt/format.h>

RefPtr<QOR_ItemData> QOR_ItemData::create(u16 templateId, u16 level, u8 rank)
{
    const auto item = make<QOR_ItemData>();
    item->m_templateId = templateId;
    item->m_level = u8(level);
    item->m_rank = rank;
    // An unknown template id gives null instead of an item without a template.
    return item->getItemTemplate() ? item : nullptr;
}

void QOR_ItemData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // Only takes up its place in the message, so that m_exp is read from the right position.
    u32 reserved = 0;
    buffer.readFields(m_uid, m_templateId, m_level, m_rank, m_count, reserved, m_exp);
    m_template = nullptr;
}

void QOR_ItemData::readEquipMsg(QOR_MsgBuffer& buffer)
{
    u32 reserved = 0;
    buffer.readFields(m_uid, m_templateId, m_level, m_rank, m_wearerUid, m_equipPos, reserved, m_exp);
    m_template = nullptr;
}

QOR_ItemTemplate* QOR_ItemData::getItemTemplate() const
{
    // A failed lookup leaves the cache null, so the next call tries again.
    if (!m_template)
        m_template = findItemTemplate(m_templateId);
    return m_template;
}

bool QOR_ItemData::getCanCombine() const
{
    const QOR_ItemTemplate* row = getItemTemplate();
    return row && item::isDebris(row->getType()) && m_count >= row->getComposeNeedCount();
}

bool QOR_ItemData::getIsSuitPart(u16 suitId) const
{
    const QOR_ItemTemplate* row = getItemTemplate();
    return row && row->getSuitID() == suitId;
}

std::string QOR_ItemData::getName() const
{
    const QOR_ItemTemplate* row = getItemTemplate();
    return row ? getName(row->getName(), m_rank) : std::string();
}

std::string QOR_ItemData::getName(std::string_view name, int rank)
{
    // Rank 3 gives "name+3", rank 10 the prefix and the name without a number, and rank 0 the
    // plain name.
    if (rank % item::kPerfectRank != 0)
        return fmt::format("{}+{}", name, rank);
    return (rank == item::kPerfectRank ? getMsg(item::text::PerfectPrefix) : std::string()).append(name);
}

std::vector<std::string> QOR_ItemData::getAttributeString() const
{
    const QOR_ItemTemplate* row = getItemTemplate();
    return row ? row->getAttributeString(m_level, m_rank) : std::vector<std::string>();
}
