/*
 * Names the kinds, messages and texts used in composing. The two kind enums number the same things
 * in opposite order, partners being 1 in a request but 2 in the price list, so convert between
 * them by name and never by a cast.
 */
#pragma once

#include "Game/core/Types.h"

namespace compose {

/// What is composed, as the request names it.
enum class RequestKind : u8 { Partners = 1, Equipment = 2 };
/// The same, as the price list names it.
enum class SourceKind : u8 { None = 0, Equipment = 1, Partners = 2 };

namespace msg {
// In the three request and reply pairs the reply is one above its request, such as 13207 and
// 13208.
inline constexpr MessageId Compose = 13201;
inline constexpr MessageId ComposeReply = 13202;
inline constexpr MessageId PartnerResults = 13203;
inline constexpr MessageId EquipmentResults = 13204;
inline constexpr MessageId Info = 13207;
inline constexpr MessageId InfoReply = 13208;
inline constexpr MessageId EnableTime = 13209;
inline constexpr MessageId EnableTimeReply = 13210;
} // namespace msg

namespace text {
// The bag uses the same ID, 10180, for too little material, so a change to that text shows in both
// places.
inline constexpr TextId SlotsNotFilled = 10180;
inline constexpr TextId CannotAfford = 10211;
inline constexpr TextId CoolDownHours = 10212;
inline constexpr TextId ReadyIn = 10322;
inline constexpr TextId Target = 10324;
inline constexpr TextId ListTitle = 10326;
inline constexpr TextId NothingToPick = 10329;
inline constexpr TextId CoolingDown = 10331;
inline constexpr TextId Question = 10332;
inline constexpr TextId QuestionForRare = 10333;
inline constexpr TextId SlotEmptied = 10335;
inline constexpr TextId RefusedPrice = 10336;
inline constexpr TextId RefusedSources = 10337;
inline constexpr TextId Hours = 10448;
inline constexpr TextId Minutes = 10449;
inline constexpr TextId Seconds = 10450;
inline constexpr TextId TimeIsUp = 10674;
} // namespace text

} // namespace compose
