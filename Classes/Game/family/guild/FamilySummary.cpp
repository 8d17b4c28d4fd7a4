/*
 * Writes the guild's current figures once into widgets that the caller owns; nothing is kept or
 * observed, so later changes show only after another call.
 */
#include "Game/family/guild/FamilySummary.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <fmt/format.h>

void showFamilySummary(QOR_FunctionFamily& family, engine::Sprite& emblem, engine::Label& name,
                       engine::Label& contribution, engine::Label& members, engine::Label& activePoints)
{
    const QOR_FamilyInfoData& info = family.getFamilyInfo();
    // Leaving before the first write keeps whatever the widgets already showed.
    if (!info.getSelfData())
        return;
    NSGameHelper::setSpriteFrame(&emblem, instance<QOR_FamilyConfigure>().getIconByID(int(info.getIconID())));
    name.setText(info.getFamilyName());
    contribution.setText(std::to_string(family.getSelfContribution()));
    // The count over the limit, such as 12/30.
    members.setText(fmt::format("{}/{}", info.getMemberNum(), info.getMemberNumMax()));
    activePoints.setText(std::to_string(info.getActivePoint()));
}
