/*
 * Writes the role record in the exact order and widths that the client reads, so adding, dropping
 * or retyping one field shifts everything after it.
 */
#include "Sandbox/world/Role.h"

namespace sandbox {

// The zeros are fields that the client reads past.
void Role::write(Writer& out) const
{
    out.put(id, name, male, description, familyId, level, experience);
    out.put(coin, badge, gold, goldBonus, goldUsed, vipLevel, goldTotalPaid);
    out.put(energy.value, energy.buyTimes, energy.nextPointTime);
    // Discovery and arena values take one byte, while energy above takes two.
    out.put(static_cast<u8>(discovery.value), discovery.nextPointTime);
    out.put(static_cast<u8>(arena.value), u8{0}, u8{0}, u8{0}, title, u8{0}, arenaPushOpen, nightMute);
    out.put(discovery.buyTimes, arena.buyTimes, u16{0}, coinBuyTimes, u8{0}, arena.nextPointTime);
    out.put(u32{0}, u16{0}, u16{0}, u32{0}, head, payExtraReward, u8{0}, u8{0}, u32{0}, u16{0});
    out.put(createTime, renameTimes, bestArenaRank, pub, keyNumber);
}

} // namespace sandbox
