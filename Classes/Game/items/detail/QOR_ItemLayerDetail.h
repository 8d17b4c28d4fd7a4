#pragma once

#include "Game/core/scene/DetailWindows.h"
#include "Game/items/data/ItemIds.h"
#include "Game/items/detail/ItemPage.h"
#include "Game/items/detail/QOR_ItemLayerMain.h"

class QOR_ItemData;
class QOR_ItemTemplate;

/// Puts together the detail windows of items. Show the result with `pushDetailWindow`.
class QOR_ItemLayerDetail {
public:
    QOR_ItemLayerDetail() = delete;

    /// Equipment opens at `page`; a piece of no suit at the enhance page in place of the suit page.
    static RefPtr<QOR_ItemLayerMain> createByItemData(QOR_ItemData& item, ItemPage page);
    /// An item that nobody owns: of the pages it has only that of its suit.
    static RefPtr<QOR_ItemLayerMain> craeteByItemTemplate(QOR_ItemTemplate& itemTemplate, u16 level, u16 rank);
    /// The exchange page for a partner's equip position; `worn` is null for an empty one.
    static RefPtr<QOR_ItemLayerMain> createEquipChangePanel(QOR_ItemData* worn, ItemType type, u64 partnerUid);
    /// A piece that another player wears: its facts, and no pages.
    static RefPtr<QOR_ItemLayerMain> createViewOnly(QOR_ItemData& piece);
};
