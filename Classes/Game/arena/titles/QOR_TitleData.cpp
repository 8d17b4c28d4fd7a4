/*
 * Copies a title's id, requirements and picture names from its XML node, and reports success
 * whatever the node holds.
 */
#include "Game/arena/titles/QOR_TitleData.h"

bool QOR_TitleData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("titleId", m_id);
    node.read("level_need", m_needLevel);
    node.read("rank_need", m_needRank);
    node.read("mface", m_maleFace);
    node.read("mcard", m_maleCard);
    node.read("fface", m_femaleFace);
    node.read("fcard", m_femaleCard);
    return true;
}
