#include "Game/battle/campaign/StageRules.h"

#include "Engine/gfx/Label.h"
#include "Game/battle/campaign/config/QOR_DungeonTemplate.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"

#include <algorithm>

namespace campaign {

bool hasFightEnergy()
{
    constexpr u16 kFightEnergy = 5;
    return instance<QOR_RoleData>().getEnergy() >= kFightEnergy;
}

void showWinYield(const QOR_DungeonTemplate& stage, engine::Label& experience, engine::Label& coins)
{
    experience.setText(std::to_string(std::max(stage.getExpRole(), 0)));
    coins.setText(std::to_string(std::max(stage.getCoin(), 0)));
}

} // namespace campaign
