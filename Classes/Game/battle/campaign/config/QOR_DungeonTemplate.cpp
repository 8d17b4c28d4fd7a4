/*
 * Copies a stage's attributes from its XML node into the fields, then fills the monster positions.
 */
#include "Game/battle/campaign/config/QOR_DungeonTemplate.h"

#include "Game/core/config/QOR_XmlNode.h"

#include <fmt/format.h>

bool QOR_DungeonTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("ID", m_id);
    node.read("Number", m_number);
    node.read("Name", m_name);
    node.read("activeneedpass", m_needPass);
    node.read("costenergy", m_costEnergy);
    node.read("maxtimes", m_maxTimes);
    node.read("coin", m_coin);
    node.read("exprole", m_expRole);
    node.read("expgeneral", m_expGeneral);
    node.read("addMorale", m_addMorale);
    node.read("dropitem1", m_dropItem1);
    node.read("dropitem2", m_dropItem2);
    node.read("dungeon_icon", m_icon);
    node.read("dungeon_level", m_level);
    node.read("boss_postion", m_bossList);
    node.read("battlebg", m_battleBackground);
    // Attribute names count from 1 and the array from 0: Monster1 goes to index 0, Monster6 to
    // index 5. The array's size is the bound, so resizing Monsters also changes which attributes
    // are read.
    for (std::size_t index = 0; index < m_monsters.size(); ++index)
        node.read(fmt::format("Monster{}", index + 1).c_str(), m_monsters[index]);
    return true;
}
