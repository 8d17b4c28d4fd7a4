#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/items/data/QOR_ItemTemplate.h"

#include <map>

class QOR_ExpCardData;

/// The table of item templates, with the experience that foods give.
class QOR_ItemTemplateData : public QOR_NativeData {
public:
    /// Also hands the daily use limits of the restore items to `QOR_RechargeSystem`.
    bool load() override;
    void destroy() override;

    /// Null for an unknown id.
    QOR_ItemTemplate* getItemTemplate(u32 id) const;
    /// 0 for an item that is no food.
    u32 getExpByTid(u16 id) const;

private:
    bool loadItemTemplate();
    bool loadExtData();

    std::map<u16, RefPtr<QOR_ItemTemplate>> m_templates;
    RefList<QOR_ExpCardData> m_expCards;
};

/// Short for the table's `getItemTemplate`.
QOR_ItemTemplate* findItemTemplate(u32 id);
