/*
 * Fills the stage and box lists from one XML file; loading succeeds as soon as a page exists, even
 * without rows.
 */
#include "Game/battle/road/QOR_TrainerRoadConfigure.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_TrainerRoadConfigure::load()
{
    const auto file = QOR_XmlFile::create("config/trainer_road.xml");
    m_stages = file.readNodesByName<QOR_TrainerRoadDungeon>("roads|page|dungeon");
    m_boxes = file.readNodesByName<QOR_TrainerRoadRewardBox>("roads|page|box");
    return file.selectFirst("roads|page").has_value();
}
