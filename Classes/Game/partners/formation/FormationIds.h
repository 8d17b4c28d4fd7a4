/*
 * Holds what the formation code shares with the server and the text table: message ids, text ids,
 * result codes and two reply layouts. A reply struct fills itself from the buffer through
 * readMsgBuffer, and its result then selects what the player is told. Positions count from 1,
 * which leaves 0 free to mean that no position was given.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace formation {

namespace msg {
// Where a request has a reply listed, the reply's id is the request's plus one, as with 10407 and
// 10408.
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

namespace text {
inline constexpr TextId ChoosePartner = 10052;
inline constexpr TextId NoPositionChosen = 10053;
inline constexpr TextId ChooseEquipment = 10249;
inline constexpr TextId DragHint = 10350;
inline constexpr TextId NextPositionAt = 10351;
inline constexpr TextId NobodyToMove = 10352;
inline constexpr TextId PositionClosed = 10353;
inline constexpr TextId Level = 10514;
inline constexpr TextId OpensAt = 10528;
inline constexpr TextId EquipNoPartner = 10530;
inline constexpr TextId EquipNotInTeam = 10531;
inline constexpr TextId EquipNothingBetter = 10532;
inline constexpr TextId NoSuchPartner = 10533;
inline constexpr TextId AlreadyInTeam = 10535;

// QOR_FormationEnhance fills these six bonus texts, and ChainNeeds, with one number each, so the
// texts behind them need a place for it.
inline constexpr TextId AttackBonus = 11096;
inline constexpr TextId HpBonus = 11097;
inline constexpr TextId CriticBonus = 11098;
inline constexpr TextId DoomBonus = 11099;
inline constexpr TextId CriticRedBonus = 11100;
inline constexpr TextId MissBonus = 11101;
inline constexpr TextId ChainNeeds = 11102;
inline constexpr TextId ChainComplete = 11103;
inline constexpr TextId ChainNeedsAllPieces = 11104;
inline constexpr TextId NoChainYet = 11105;
inline constexpr TextId ChainStepReached = 11106;

inline constexpr TextId PowerGained = 11124;
inline constexpr TextId Reinforced = 11125;
inline constexpr TextId ReinforceTooPoor = 11126;
inline constexpr TextId ReinforceAtLimit = 11127;
inline constexpr TextId ReinforceNothingWorn = 11128;
inline constexpr TextId ReinforceNotInTeam = 11129;
inline constexpr TextId ReinforceFailed = 11130;
inline constexpr TextId ReinforceTitle = 11133;
inline constexpr TextId ReinforceQuestion = 11134;
inline constexpr TextId ReinforceTimedOut = 11511;
} // namespace text

// The codes begin at 1, so a reply that was cut short and left its result at 0 does not pass for a
// success.
enum class StandUpResult : u8 { StoodUp = 1, NoSuchPartner = 2, PositionClosed = 3, AlreadyInTeam = 4 };
enum class MoveResult : u8 { Moved = 1, NobodyToMove = 2, PositionClosed = 3 };
// Here 0 is the success code, unlike in the other result enums, so a zero value cannot serve as
// "no result".
enum class AutoEquipResult : u8 { Equipped = 0, NoPartner = 1, NotInTeam = 2, NothingBetter = 3 };
enum class ReinforceResult : u8 {
    Reinforced = 1,
    TooPoor = 2,
    AtLimit = 3,
    NothingWorn = 4,
    NotInTeam = 5,
    Failed = 6
};

/// A partner put into the team, at a position from 1. A short reply leaves the rest at 0, which names nobody.
struct StandUpReply {
    StandUpResult result{};
    u8 position = 0;
    u64 uid = 0;
    // The order of the arguments is the order in which the fields are read, so it must follow the
    // message layout and not be rearranged.
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result, position, uid); }
};

/// Two team positions swapped.
struct MoveReply {
    // The defaults of 0 fail isPosition, so a move without its positions can be recognised.
    MoveResult result{};
    u8 from = 0;
    u8 to = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result, from, to); }
};

/// Team positions and equip positions both count from 1.
inline constexpr u8 kPositionCount = 6;
// Loops run from 1 up to and including this count, and arrays are indexed with the position minus
// 1.
inline constexpr u8 kEquipPositionCount = 6;

// Takes an int so that a value read from a table is tested before it is narrowed: 257 is refused
// here, but as a u8 it would turn into 1.
constexpr bool isPosition(int pos)
{
    return pos >= 1 && pos <= kPositionCount;
}

} // namespace formation
