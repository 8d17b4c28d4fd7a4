#pragma once

#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

/// Template values by which partners are sorted and sifted; 0 for a partner whose template is unknown.
namespace partner {

inline u8 starOf(const QOR_PartnerData& partner)
{
    const QOR_PartnerTemplate* kind = partner.getPartnerTemplate();
    return kind ? kind->getStar() : 0;
}

/// The template that a star upgrade makes of the partner.
inline u32 upgradeTarget(const QOR_PartnerData& partner)
{
    const QOR_PartnerTemplate* kind = partner.getPartnerTemplate();
    return kind ? kind->getUpstarpetid() : 0;
}

} // namespace partner
