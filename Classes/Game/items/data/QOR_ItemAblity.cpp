/*
 * Brings an owned item or a bare template into the same four members and then redraws; setUid and
 * setTid only look up their object and pass it to the other two setters.
 */
#include "Game/items/data/QOR_ItemAblity.h"

#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"

void QOR_ItemAblity::setUid(u64 uid)
{
    setItemData(instance<QOR_ItemDataCenter>().queryItemByUid(uid));
}

void QOR_ItemAblity::setTid(u16 templateId, u16 level, u16 rank)
{
    setItemTemplate(findItemTemplate(templateId), level, rank);
}

void QOR_ItemAblity::setItemData(QOR_ItemData* item)
{
    m_item = item;
    if (item) {
        m_itemTemplate = item->getItemTemplate();
        m_level = item->getLevel();
        m_rank = item->getRank();
    }
    onRefresh();
}

void QOR_ItemAblity::setItemTemplate(QOR_ItemTemplate* itemTemplate, u16 level, u16 rank)
{
    m_itemTemplate = itemTemplate;
    // A bare template belongs to no owned item, so the earlier one is dropped.
    m_item = nullptr;
    m_level = level;
    m_rank = rank;
    onRefresh();
}
