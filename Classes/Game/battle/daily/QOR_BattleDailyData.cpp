/*
 * Reads the rows of the daily levels from an XML file and finds one by its dungeon id; a table
 * without rows counts as a failed load.
 */
#include "Game/battle/daily/QOR_BattleDailyData.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_BattleDailyData::load()
{
    m_templates = readRows<QOR_BattleDailyTemplate>("config/chapter/chapter_daily_mission.xml", "Dungeons|Dungeon");
    return !m_templates.empty();
}

QOR_BattleDailyTemplate* QOR_BattleDailyData::getTemplateByDungeonID(u32 id) const
{
    return findBy(m_templates, &QOR_BattleDailyTemplate::getDungeonID, id);
}
