#pragma once

#include "Game/items/data/QOR_ItemData.h"

/// Second base of a widget that shows one item, whether it is handed an owned item, a uid, a template or its id.
class QOR_ItemAblity {
public:
    virtual ~QOR_ItemAblity() = default;

    virtual void setUid(u64 uid);
    virtual void setTid(u16 templateId, u16 level = 1, u16 rank = 0);
    /// Null keeps the template, level and rank that were shown.
    virtual void setItemData(QOR_ItemData* item);
    virtual void setItemTemplate(QOR_ItemTemplate* itemTemplate, u16 level = 1, u16 rank = 0);

protected:
    /// Redraws the widget from the four members; either pointer may be null.
    virtual void onRefresh() = 0;

    RefPtr<QOR_ItemData> m_item;
    RefPtr<QOR_ItemTemplate> m_itemTemplate;
    u16 m_level = 1;
    u16 m_rank = 0;
};
