#pragma once

#include "Sandbox/world/Role.h"

namespace sandbox {

/// How often a day the role's VIP level allows something: a column of vip_limit.xml.
u16 vipLimit(const Role& role, const char* column);

} // namespace sandbox
