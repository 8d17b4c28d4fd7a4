/*
 * Gives the energy a fight needs and the yield of a win, which grows by 5 per role level.
 */
#include "Game/battle/campaign/StageRules.h"

#include "Engine/gfx/Label.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleLevel.h"

namespace campaign {

bool hasFightEnergy()
{
    constexpr u16 kFightEnergy = 5;
    return instance<QOR_RoleData>().getEnergy() >= kFightEnergy;
}

u32 stageYield()
{
    constexpr u32 kYieldPerLevel = 5;
    // At level 12 a win brings 5 * 12 = 60 experience and 60 coins.
    return kYieldPerLevel * roleLevel();
}

void showWinYield(engine::Label& experience, engine::Label& coins)
{
    const std::string yield = std::to_string(stageYield());
    experience.setText(yield);
    coins.setText(yield);
}

} // namespace campaign
