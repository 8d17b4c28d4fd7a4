/*
 * Holds the vocabulary the expedition shares with the server: message ids, text ids, result codes,
 * and the structs its replies are read into. A window registers a handler for a reply id. The
 * reply's struct fills itself from the buffer in wire order through readMsgBuffer, and the handler
 * then turns the result code into one of the text ids. Result codes and prizes are cast straight
 * from the bytes received, so their numbers belong to the protocol and cannot be reordered. The
 * constants at the end fix the shape of the map that battle numbers are divided into.
 */
#pragma once

#include "Game/battle/expedition/QOR_CrusadeCardIofoProtocol.h"
#include "Game/battle/expedition/QOR_CrusadeCardlistProtocol.h"
#include "Game/core/reward/RewardViews.h"

namespace expedition {

namespace msg {
// A reply is numbered one above its request, as with Fight 20404 and FightReply 20405. The numbers
// skip 20403 and 20416, so an id cannot be worked out by counting down the list.
inline constexpr MessageId List = 20401;
inline constexpr MessageId ListReply = 20402;
inline constexpr MessageId Fight = 20404;
inline constexpr MessageId FightReply = 20405;
inline constexpr MessageId Reward = 20406;
inline constexpr MessageId RewardReply = 20407;
inline constexpr MessageId Reset = 20408;
inline constexpr MessageId ResetReply = 20409;
inline constexpr MessageId Rebirth = 20410;
inline constexpr MessageId RebirthReply = 20411;
inline constexpr MessageId Open = 20412;
inline constexpr MessageId OpenReply = 20413;
inline constexpr MessageId Opponent = 20414;
inline constexpr MessageId OpponentReply = 20415;
inline constexpr MessageId SetSkip = 20417;
inline constexpr MessageId SetSkipReply = 20418;
inline constexpr MessageId SkipFight = 20419;
inline constexpr MessageId SkipFightReply = 20420;
inline constexpr MessageId CollectSkip = 20421;
inline constexpr MessageId CollectSkipReply = 20422;
} // namespace msg

namespace text {
inline constexpr TextId AlreadyClaimed = 10028;
inline constexpr TextId RewardWrongStage = 10271;
inline constexpr TextId NothingToTake = 10272;
inline constexpr TextId NotOnOffer = 10273;
// Results that share a name across requests have a text for each request: RoadClosed is 10274 for
// a reward, 10285 for a fight and 10904 for a rebirth.
inline constexpr TextId RewardRoadClosed = 10274;
inline constexpr TextId BagFull = 10275;
inline constexpr TextId Restarted = 10276;
inline constexpr TextId AlreadyAtStart = 10277;
inline constexpr TextId NoRestartsLeft = 10278;
inline constexpr TextId RestartLevelTooLow = 10279;
inline constexpr TextId RestartUnpaid = 10280;
inline constexpr TextId RestartFailed = 10281;
inline constexpr TextId ListFailed = 10282;
inline constexpr TextId FightWrongStage = 10284;
inline constexpr TextId FightRoadClosed = 10285;
inline constexpr TextId TeamFallen = 10286;
inline constexpr TextId NoRival = 10287;
inline constexpr TextId TeamEmpty = 10288;
inline constexpr TextId Reborn = 10900;
inline constexpr TextId RebirthNeedless = 10901;
inline constexpr TextId RebirthUnpaid = 10902;
inline constexpr TextId NoRebirthsLeft = 10903;
inline constexpr TextId RebirthRoadClosed = 10904;
inline constexpr TextId Rebirth = 10905;
inline constexpr TextId RebirthOffer = 10906;
inline constexpr TextId Opened = 10907;
inline constexpr TextId AlreadyOpen = 10908;
inline constexpr TextId TooFewKeys = 10909;
inline constexpr TextId OpenLevelTooLow = 10910;
inline constexpr TextId OpenFailed = 10911;
inline constexpr TextId Restart = 10916;
inline constexpr TextId RestartWarning = 10917;
inline constexpr TextId NotFallen = 10918;
inline constexpr TextId Bonus = 10919;
inline constexpr TextId ChooseFirst = 10920;
inline constexpr TextId AlreadyBeaten = 10922;
inline constexpr TextId NewDay = 11066;
inline constexpr TextId NoFamily = 11075;
inline constexpr TextId AllowSkip = 11107;
inline constexpr TextId SkipEarnings = 11108;
inline constexpr TextId SkipSaved = 11109;
inline constexpr TextId VipTooLow = 11110;
inline constexpr TextId SkipUnavailable = 11111;
inline constexpr TextId Collected = 11112;
inline constexpr TextId NothingToCollect = 11113;
inline constexpr TextId CollectedAll = 11114;
inline constexpr TextId CollectFromVip = 11115;
inline constexpr TextId Collect = 11116;
inline constexpr TextId Skipped = 11117;
inline constexpr TextId SkipUnpaid = 11118;
inline constexpr TextId SkipNotAllowed = 11119;
inline constexpr TextId StageUnskippable = 11120;
inline constexpr TextId SkipOffer = 11131;
inline constexpr TextId Skip = 11132;
inline constexpr TextId EnergyFull = 11140;
} // namespace text

/// As the table numbers them.
enum class StageType { Battle = 0, Box = 1, Choice = 2 };
/// As the server numbers them.
enum class StageKind : u8 { Unknown = 0, Battle = 1, Box = 2, Choice = 3 };
/// What is taken at a stage: its box, or one of the three options of a choice.
enum class Prize : u8 { Box = 0, Bonus = 1, FirstReward = 2, SecondReward = 3 };

// Success is 1 here, while the other results count it as 0, so code that tests a result for zero
// cannot be shared with this one.
enum class FightResult : u8 { Fought = 1, WrongStage = 2, RoadClosed = 3, TeamFallen = 4, NoRival = 5, TeamEmpty = 6 };
enum class RewardResult : u8 {
    Taken = 0,
    WrongStage = 1,
    NothingToTake = 2,
    NotOnOffer = 3,
    RoadClosed = 4,
    BagFull = 5
};
enum class ResetResult : u8 {
    Restarted = 0,
    AlreadyAtStart = 1,
    NoRestartsLeft = 2,
    LevelTooLow = 3,
    Unpaid = 4,
    Failed = 5
};
enum class RebirthResult : u8 { Reborn = 0, Needless = 1, Unpaid = 2, NoRebirthsLeft = 3, RoadClosed = 4 };
enum class OpenResult : u8 { Opened = 0, AlreadyOpen = 1, TooFewKeys = 2, LevelTooLow = 3, Failed = 4 };
enum class SetSkipResult : u8 { Saved = 0, VipTooLow = 1, Unavailable = 2 };
enum class SkipFightResult : u8 { Skipped = 0, Unpaid = 1, NotAllowed = 2, Unskippable = 3 };
enum class CollectResult : u8 {
    Collected = 0,
    NothingToCollect = 1,
    CollectedAll = 2,
    Unavailable = 3,
    EnergyFull = 4
};

/// A reply that says no more than how its request went. Without its result it is none of the result's values.
template <class Result>
struct Outcome {
    // The enums used here have u8 beneath them, so 0xff is a valid value that matches no
    // enumerator. Were the start value 0, a reply whose result was never read would pass
    // is(OpenResult::Opened), because Opened is 0.
    static constexpr auto kMissing = Result(0xff);

    Result result = kMissing;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
    bool is(Result expected) const { return result == expected; }
};

/// A prize taken.
struct RewardReply {
    // Starts as missing for the same reason as in Outcome: Taken is 0, so a zeroed result would
    // look like a prize that was granted.
    RewardResult result = Outcome<RewardResult>::kMissing;
    Prize prize{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result, prize); }
};

/// A rebirth, and what it has paid.
struct RebirthReply {
    RebirthResult result = Outcome<RebirthResult>::kMissing;
    RewardList rewards;
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        buffer.readFields(result);
        // The list follows the result in the message and is read whatever the result says.
        rewards = readRewardViews(buffer);
    }
};

/// The player who guards the current stage, and the lineup.
struct OpponentReply {
    // Created up front and never left null, because onOpponent in QOR_CrusadeLayerCardInfo
    // dereferences it without a check.
    RefPtr<QOR_CrusadeCardIofoProtocol> opponent = make<QOR_CrusadeCardIofoProtocol>();
    RefList<QOR_CrusadeCardlistProtocol> cards;
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        buffer.readFields(opponent);
        // The lineup comes after the opponent's own fields, so it can only be read once those have
        // been consumed.
        cards = buffer.readList<QOR_CrusadeCardlistProtocol>();
    }
};

// Also the most pages the map window shows, even if the table holds more.
inline constexpr int kPageCount = 3;
inline constexpr int kStagesPerPage = 16;
// Three pages of 16 have room for 48 stages, but the road ends at 46. That stage has 45 before it,
// which puts it on page index 2 at place index 13, so the last two places of the third page stay
// unused.
inline constexpr int kLastStage = 46;

} // namespace expedition
