/*
 * Reads one column of the vip_limit.xml row for a role's VIP level, else 0.
 */
#include "Sandbox/world/Vip.h"

#include "Sandbox/world/Tables.h"

namespace sandbox {

u16 vipLimit(const Role& role, const char* column)
{
    const auto vip = tables().find("vip_limit.xml", "rolevip|vip", "level", role.vipLevel);
    return vip ? vip->get<u16>(column) : 0;
}

} // namespace sandbox
