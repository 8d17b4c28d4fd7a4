/*
 * Fixes the numbers that the world boss shares with the server, the main window and the text
 * table, and decodes three of the server's replies. The enums are one byte wide, so a reply struct
 * reads them straight from the buffer into its fields. Nothing is range-checked on arrival except
 * the kind in BuffNumberReply, so code that switches on a kind or result must cope with a value
 * that no enumerator names.
 */
#pragma once

#include "Game/core/Types.h"
#include "Game/core/net/QOR_MsgBuffer.h"

namespace boss {

/// Numbered alike in every message.
enum class BuffKind : u8 { Self = 1, Family = 2, Plain = 3 };

// Bought is the one result that makes QOR_FunctionWorldBoss mark a buff as owned. No enumerator is
// 0, so a reply whose result was not filled in doesn't count as a purchase.
enum class BuffResult : u8 { Bought = 1, TooPoor = 2, Already = 3, NoFamily = 4 };
enum class FightResult : u8 {
    Fought = 1,
    Closed = 2,
    Waiting = 3,
    NoTeam = 4,
    Fallen = 5,
    Crowded = 6,
    LevelTooLow = 7
};
// As with the buffs, 0 is left free: a RebornReply that was not filled in never passes for Reborn.
enum class RebornResult : u8 { Reborn = 1, TooPoor = 2, NotWaiting = 3 };

/// The kind of feature in a pushed function state that is the world boss's.
inline constexpr u8 kBossFunction = 2;

/// The tags of the buff popups among the main window's children.
namespace tag {
inline constexpr int PlainPopup = 100;
inline constexpr int SelfPopup = 101;
inline constexpr int FamilyPopup = 102;
} // namespace tag

namespace msg {
inline constexpr MessageId Open = 12401;
inline constexpr MessageId OpenReply = 12402;
inline constexpr MessageId OwnState = 12403;
inline constexpr MessageId Buff = 12405;
inline constexpr MessageId BuffReply = 12406;
inline constexpr MessageId RewardInfo = 12407;
inline constexpr MessageId RewardInfoReply = 12408;
inline constexpr MessageId LastInfo = 12411;
inline constexpr MessageId PreviousRecord = 12413;
inline constexpr MessageId PreviousResult = 12414;
inline constexpr MessageId CurrentInfo = 12416;
inline constexpr MessageId CurrentInfoReply = 12418;
inline constexpr MessageId Hp = 12420;
inline constexpr MessageId Hits = 12421;
inline constexpr MessageId BuffNumber = 12424;
inline constexpr MessageId Stopped = 12425;
inline constexpr MessageId RankSync = 12427;
inline constexpr MessageId Fight = 12431;
inline constexpr MessageId FightReply = 12432;
inline constexpr MessageId Reborn = 12441;
inline constexpr MessageId RebornReply = 12442;
inline constexpr MessageId OpenTime = 12450;
/// Nothing reads it.
inline constexpr MessageId OpenTimeReply = 12451;
inline constexpr MessageId FunctionState = 12501;
} // namespace msg

namespace text {
inline constexpr TextId Bought = 10096;
inline constexpr TextId Buy = 10097;
inline constexpr TextId Rank = 10098;
inline constexpr TextId NoRank = 10099;
inline constexpr TextId TotalDamage = 10100;
inline constexpr TextId NoPreviousRecord = 10101;
inline constexpr TextId TooLittleGold = 10102;
inline constexpr TextId BossName = 10103;
inline constexpr TextId FightRefused2 = 10104;
inline constexpr TextId FightRefused3 = 10105;
inline constexpr TextId FightRefused4 = 10106;
inline constexpr TextId FightRefused5 = 11121;
inline constexpr TextId FightRefused6 = 11122;
inline constexpr TextId FightRefused7 = 11123;
inline constexpr TextId RebornTooPoor = 10078;
inline constexpr TextId RebornNotWaiting = 10111;
inline constexpr TextId Killed = 10107;
inline constexpr TextId Escaped = 10108;
inline constexpr TextId OverTitle = 10109;
/// The first of four honours of the end-of-boss text.
inline constexpr TextId Honours = 10883;
inline constexpr TextId PlainBought = 11137;
inline constexpr TextId SelfBought = 11138;
inline constexpr TextId FamilyBought = 11139;
inline constexpr TextId NobodyRanked = 11509;
inline constexpr TextId NoFamily = 12002;
inline constexpr TextId DamageRanking = 10669;
inline constexpr TextId TopRank = 10463;
inline constexpr TextId RankNumber = 10464;
inline constexpr TextId DamageShare = 10465;
} // namespace text

/// The answer to buying a buff.
struct BuffReply {
    u8 option = 0;
    BuffKind kind{};
    BuffResult result{};
    // The arguments stand in wire order, one byte each: 1, 2, 1 means option 1 of the Family buff
    // was bought.
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(option, kind, result); }
};

/// A buff's new bonus; a kind outside 1 to 3 comes without one.
struct BuffNumberReply {
    BuffKind kind{};
    u16 number = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        // The kind decides whether a number follows, so it has to be read and checked first. Kind
        // 2 followed by 150 gives Family with 150; kind 9 ends the read after one byte and leaves
        // number at 0. The check relies on Self being the lowest and Plain the highest enumerator.
        if (buffer.readFields(kind) && kind >= BuffKind::Self && kind <= BuffKind::Plain)
            buffer.readFields(number);
    }
};

struct RebornReply {
    RebornResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

} // namespace boss
