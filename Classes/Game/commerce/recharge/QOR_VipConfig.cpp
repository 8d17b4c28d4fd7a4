/*
 * Fills one VIP level from the attributes of its XML node and returns true in each case, without
 * checking what was read.
 */
#include "Game/commerce/recharge/QOR_VipConfig.h"

bool QOR_VipConfig::readXmlNode(const QOR_XmlNode& node)
{
    node.read("level", m_level);
    node.read("energybuymax", m_energyBuyMax);
    node.read("dicoverybuymax", m_discoveryBuyMax);
    node.read("pvpbuymax", m_pvpBuyMax);
    node.read("coinbuymax", m_coinBuyMax);
    node.read("lvuppay", m_upPay);
    node.read("maxfriendnum", m_friendNumMax);
    node.read("moneydungeon", m_moneyDungeon);
    return true;
}
