/*
 * Maps the XML attributes of the cost tables to the fields of their row types, whose names often
 * differ from the attributes.
 */
#include "Game/partners/data/RankCostRows.h"

bool QOR_RankCoinData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("star", m_star);
    node.read("quality", m_rank);
    // Read as a 32-bit number and then widened, so the file cannot give a larger price.
    m_coin = node.get<i32>("coin");
    node.read("starcost", m_starcost);
    node.read("ger_starsum", m_gerStarsum);
    return true;
}

bool QOR_RankStarData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("gestar", m_star);
    // Here starcost is the worth of the card as material, unlike the starcost of QOR_RankCoinData.
    node.read("starcost", m_evolveValue);
    return true;
}

bool QOR_RankCoinCost::readXmlNode(const QOR_XmlNode& node)
{
    node.read("A", m_factorA);
    node.read("B", m_factorB);
    return true;
}

bool QOR_RankUpCostData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("typeid", m_itemTypeId);
    node.read("num", m_num);
    return true;
}

bool QOR_RankUpCostCfg::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    node.read("level", m_levelLimit);
    m_items = node.readNodesByName<QOR_RankUpCostData>("item");
    return true;
}
