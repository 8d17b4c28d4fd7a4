/*
 * Keeps an experience value for each level and turns it into a coin price at a fixed rate.
 */
#include "Game/items/data/QOR_ItemLevelUpCostData.h"

#include "Game/core/config/QOR_XmlFile.h"

namespace {
constexpr double kCoinsPerExp = 0.17;
}

bool QOR_ItemLevelUpCostData::load()
{
    const auto rows = QOR_XmlFile::create("config/strengthen_cost.xml").select("Levels|level");
    if (rows.empty())
        return false;
    // Comes after the check for rows, so a failed load keeps the old prices.
    destroy();
    for (const QOR_XmlNode& row : rows)
        m_expByLevel.try_emplace(row.get<u16>("value"), row.get<u64>("exp"));
    return true;
}

void QOR_ItemLevelUpCostData::destroy()
{
    m_expByLevel.clear();
}

u64 QOR_ItemLevelUpCostData::getCostByLv(u16 level) const
{
    const auto found = m_expByLevel.find(level);
    // The fraction is cut off: 55 experience gives 9.35, so 9 coins.
    return found == m_expByLevel.end() ? 0 : u64(double(found->second) * kCoinsPerExp);
}
