/*
 * Loads the formation tables from three XML files and answers which positions a role level opens.
 * Limits are stored by position minus 1, and the queries scan them in that order.
 */
#include "Game/partners/formation/QOR_FormationConfigure.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <algorithm>

bool QOR_FormationConfigure::load()
{
    m_battleBuffs = readRows<QOR_BattleBuff>("config/card_buff.xml", "battles|battle");
    m_enhanceChain = readRows<QOR_EnhanceChain>("config/enhance_chain.xml", "Chains|Chain");
    readPositionLimits(QOR_XmlFile::create("config/formation.xml"));
    return true;
}

void QOR_FormationConfigure::destroy()
{
    m_battleBuffs.clear();
    m_enhanceChain.clear();
}

void QOR_FormationConfigure::readPositionLimits(const QOR_XmlNode& file)
{
    for (const QOR_XmlNode& row : file.select("formation|formation")) {
        // The position comes from the file and becomes an array index, so rows outside 1 to 6 are
        // skipped.
        if (const int pos = row.get<int>("pos"); formation::isPosition(pos))
            row.read("levellimit", m_positionLimits[pos - 1]);
    }
}

int QOR_FormationConfigure::getLimitPartnerByLevel(int level) const
{
    return int(std::ranges::count_if(m_positionLimits, [&](int limit) { return limit <= level; }));
}

int QOR_FormationConfigure::getNextUnlockLevel(int level) const
{
    // Takes the first closed position in position order. With limits 1, 1, 5, 10, 15, 20 and level
    // 7, three positions are open and the next level is 10.
    const auto closed = std::ranges::find_if(m_positionLimits, [&](int limit) { return limit > level; });
    return closed == m_positionLimits.end() ? 0 : *closed;
}

int QOR_FormationConfigure::getPositionLimit(int pos) const
{
    return formation::isPosition(pos) ? m_positionLimits[pos - 1] : 0;
}
