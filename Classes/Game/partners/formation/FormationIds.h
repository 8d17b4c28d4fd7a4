#pragma once

#include "Game/core/Types.h"

namespace formation {

namespace msg {
inline constexpr MessageId StandUp = 10407;
inline constexpr MessageId StandUpReply = 10408;
inline constexpr MessageId Move = 10409;
inline constexpr MessageId MoveReply = 10410;
inline constexpr MessageId Team = 10411;
inline constexpr MessageId TeamReply = 10412;
inline constexpr MessageId FightPower = 10440;
inline constexpr MessageId ViewOther = 10442;
inline constexpr MessageId ViewOtherReply = 10443;
inline constexpr MessageId StarUp = 10477;
inline constexpr MessageId StarUpReply = 10478;
inline constexpr MessageId StarUpPreview = 10479;
inline constexpr MessageId StarUpPreviewReply = 10480;
inline constexpr MessageId ChainStep = 10481;
inline constexpr MessageId PowerGained = 10482;
inline constexpr MessageId OneKeyEquip = 10640;
inline constexpr MessageId OneKeyEquipReply = 10641;
inline constexpr MessageId AutoReinforce = 10642;
inline constexpr MessageId AutoReinforceReply = 10643;
} // namespace msg

/// The result byte of a stand-up, a move or an auto reinforce that was carried out.
inline constexpr u8 kSuccess = 1;

/// Team positions and equip positions both count from 1.
inline constexpr u8 kPositionCount = 6;
inline constexpr u8 kEquipPositionCount = 6;

constexpr bool isPosition(int pos)
{
    return pos >= 1 && pos <= kPositionCount;
}

} // namespace formation
