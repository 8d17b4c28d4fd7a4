#pragma once

#include "Game/battle/daily/QOR_BattleDailyTemplate.h"
#include "Game/core/config/QOR_NativeData.h"

/// The table of the daily battle's levels.
class QOR_BattleDailyData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_templates.clear(); }

    /// The first row with that id, or null.
    QOR_BattleDailyTemplate* getTemplateByDungeonID(u32 id) const;

private:
    RefList<QOR_BattleDailyTemplate> m_templates;
};
