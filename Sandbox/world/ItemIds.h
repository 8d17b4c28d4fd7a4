#pragma once

#include "Sandbox/net/Message.h"

/// The templates of item.xml that handlers hand out or take by name.
namespace sandbox::item_id {

inline constexpr u16 EvolutionStone = 30001;
inline constexpr u16 SummoningKey = 30003;
inline constexpr u16 Apple = 30101;
inline constexpr u16 HoneyPot = 30102;
inline constexpr u16 RenameCard = 50017;

} // namespace sandbox::item_id
