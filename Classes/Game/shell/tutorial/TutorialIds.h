#pragma once

#include "Game/core/Types.h"

namespace tutorial {

namespace msg {
inline constexpr MessageId LogStep = 10136;
inline constexpr MessageId GetPart = 10153;
inline constexpr MessageId GetPartReply = 10154;
inline constexpr MessageId SavePart = 10155;
} // namespace msg

/// The tags of the "tutorial" nodes whose buttons report their tap.
namespace tag {
inline constexpr int Home = 1000;
inline constexpr int Formation = 1001;
inline constexpr int Campaign = 1002;
inline constexpr int Shop = 1004;
inline constexpr int StoreHouse = 1005;
inline constexpr int Gift = 1021;
inline constexpr int Partner = 1026;
inline constexpr int Summon = 1028;
inline constexpr int Mail = 1061;
inline constexpr int Friends = 1065;
inline constexpr int More = 1066;
inline constexpr int Explore = 1114;
inline constexpr int EnterNewFunction = 1115;
inline constexpr int AdjustFormation = 1240;
/// A step with this tag is finished by a tap that reports any tag.
inline constexpr int Any = 2000;
} // namespace tag

} // namespace tutorial
