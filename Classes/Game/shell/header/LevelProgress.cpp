/*
 * Works out progress within a level from total experience, using the level table's running totals.
 */
#include "Game/shell/header/LevelProgress.h"

#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/tables/QOR_LocalConfig.h"

#include <algorithm>

namespace {

i64 experienceToLeave(u32 level)
{
    const auto* row = instance<QOR_LocalConfig>().queryConfigItemByKey<QOR_RoleLevelExp>(level, LocalList::RoleLevels);
    return row ? row->getExp() : 0;
}

} // namespace

LevelProgress LevelProgress::current()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // The total that ends the previous level is where this one starts. If level 4 ends at 1000 and
    // level 5 at 1500, a role at level 5 with 1200 has gained 200 of 500, or 40 percent.
    const i64 start = experienceToLeave(role.getLevel() - 1u);
    return {i64(role.getExp() - u64(start)), experienceToLeave(role.getLevel()) - start};
}

float LevelProgress::percent() const
{
    // Avoids a division by zero when both totals are equal.
    if (needed == 0)
        return gained > 0 ? 100 : 0;
    return std::min(100.0f, float(gained) * 100 / float(needed));
}
