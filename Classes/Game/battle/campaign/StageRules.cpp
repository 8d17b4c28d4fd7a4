#include "Game/battle/campaign/StageRules.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"

namespace campaign {

bool hasFightEnergy()
{
    constexpr u16 kFightEnergy = 5;
    return instance<QOR_RoleData>().getEnergy() >= kFightEnergy;
}

u32 stageYield()
{
    constexpr u32 kYieldPerLevel = 5;
    return kYieldPerLevel * instance<QOR_RoleData>().getLevel();
}

} // namespace campaign
