/*
 * Gathers the numbers that the troops feature shares with the server and the text table, along
 * with its level limits and the factor that packs a troop's id. Each request is answered under the
 * id one higher, so 21005 is answered by 21006. With the factor, kind 3 at level 12 has the id
 * 30012: dividing gives the kind, and the remainder the level.
 */
#pragma once

#include "Game/core/Types.h"

namespace troops {

namespace msg {
inline constexpr MessageId List = 21001;
inline constexpr MessageId ListReply = 21002;
inline constexpr MessageId Activate = 21003;
inline constexpr MessageId ActivateReply = 21004;
inline constexpr MessageId Upgrade = 21005;
inline constexpr MessageId UpgradeReply = 21006;
inline constexpr MessageId SpeedUp = 21007;
inline constexpr MessageId SpeedUpReply = 21008;
} // namespace msg

namespace text {
inline constexpr TextId CurrentLevel = 10036;
inline constexpr TextId UpgradeCost = 10038;
inline constexpr TextId SpeedUpCost = 10039;
inline constexpr TextId CurrentBonus = 10040;
inline constexpr TextId NextBonus = 10041;
inline constexpr TextId TimeLeft = 10048;
inline constexpr TextId RunningSpeedUpCost = 10049;
inline constexpr TextId UpgradeStarted = 10055;
inline constexpr TextId UpgradeRefused = 10056;
inline constexpr TextId SpedUp = 10058;
inline constexpr TextId SpeedUpRefused = 10059;
inline constexpr TextId Active = 10627;
inline constexpr TextId Inactive = 10628;
inline constexpr TextId Unlocked = 10841;
} // namespace text

inline constexpr int kOpeningRoleLevel = 10;
// Levels up to this stay far below kIdsPerKind, so a level cannot spill into the kind's part of an
// id.
inline constexpr int kTopLevel = 30;
/// A troop's id is its kind times this, plus its level.
inline constexpr u32 kIdsPerKind = 10000;

} // namespace troops
