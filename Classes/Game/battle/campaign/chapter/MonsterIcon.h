#pragma once

#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"

namespace campaign {

/// Adds a monster's icon, which takes no taps. Null for the template 0.
inline QOR_NodeIconUnit* SetMonstIcon(u32 partnerTemplateId, Node& holder)
{
    if (partnerTemplateId == 0)
        return nullptr;
    const auto unit = QOR_NodeIconUnit::createByTid(partnerTemplateId, RewardType::Partner);
    if (unit && unit->getNodeIcon())
        unit->getNodeIcon()->setTouchEnableEx(false);
    holder.addChild(unit);
    return unit;
}

} // namespace campaign
