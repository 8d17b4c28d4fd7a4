/*
 * Fills one chain step from its XML row; the attribute names must match the table's spelling,
 * which differs from that of the members.
 */
#include "Game/partners/formation/QOR_EnhanceChain.h"

bool QOR_EnhanceChain::readXmlNode(const QOR_XmlNode& node)
{
    node.read("Name", m_name);
    node.read("MasterLv", m_masterLevel);
    node.read("EnhancelvNeed", m_enhanceLevelNeed);
    node.read("Attack", m_attack);
    node.read("HP", m_hp);
    node.read("Critic", m_critic);
    node.read("Doom", m_doom);
    node.read("CriticRed", m_criticRed);
    node.read("Miss", m_miss);
    return true;
}
