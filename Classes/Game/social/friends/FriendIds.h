/*
 * Defines what the friends feature exchanges with the server: message ids, states, answer codes
 * and the structs that read the answers. Where an answer's length depends on its outcome, the
 * struct reads the result first and decides by it what else to take. The friends window receives
 * these structs in its handlers and looks up a refusal's code among the text ids below.
 */
#pragma once

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/core/net/QOR_MsgBuffer.h"

namespace friends {

/// Of a friend's draw and give states, and of a stranger's add state.
inline constexpr u8 kReady = 1;
// The energy has been drawn or given, so the friend no longer counts for that action.
inline constexpr u8 kDone = 2;

/// Asks for the whole list, and is the success of its reply.
inline constexpr u8 kListed = 1;
/// A push that carries a friend begins with it.
inline constexpr u8 kPresent = 1;

// The window shows it behind the number of friends, as in "12/100".
inline constexpr int kMaxFriends = 100;

// Numbered from 1, so a reply left at its initial 0 matches no member and is not taken for Asked.
enum class AddResult : u8 {
    Asked = 1,
    NoSuchPlayer = 2,
    OwnListFull = 3,
    TheirListFull = 4,
    AlreadyAsked = 5,
    AlreadyFriends = 6,
    TheirRequestsFull = 7
};
/// Of agreeing and of refusing.
enum class AgreeResult : u8 { Done = 0, Refused = 1, Gone = 2, NoSuchPlayer = 3, OwnListFull = 4, TheirListFull = 5 };
// Any other value is a refusal, after which nothing more is read.
enum class ChallengeResult : u8 { Fought = 0 };
enum class RemoveResult : u8 { Removed = 1 };
enum class GiveResult : u8 { Given = 1, Refused = 2, GivenAlready = 3 };
enum class DrawResult : u8 { Drawn = 0, EnergyFull = 1, Refused = 2, NothingToDraw = 3, NoDrawsLeft = 4 };

/// The answer to a friend request, which whoever asked reads.
struct AddReply {
    AddResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

/// The answer to agreeing or refusing.
struct AgreeReply {
    AgreeResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

/// A friendly fight; its record, when the server sent one, is to be replayed.
struct ChallengeReply {
    ChallengeResult result{};
    u32 coin = 0;
    u32 reputation = 0;
    RefPtr<QOR_BattleData> battle;
    // The rewards come before the record, so they are kept even when no record follows or it
    // cannot be read.
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (!buffer.readFields(result) || result != ChallengeResult::Fought)
            return;
        u16 fought = 0;
        // A zero here means that no record follows; battle stays null, which the window takes as
        // nothing to replay.
        if (!buffer.readFields(coin, reputation, fought) || fought == 0)
            return;
        battle = make<QOR_BattleData>();
        // A record that fails to read is dropped whole rather than replayed in part.
        if (!buffer.readFields(*battle))
            battle = nullptr;
    }
};

struct RemoveReply {
    RemoveResult result{};
    u32 roleId = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (buffer.readFields(result) && result == RemoveResult::Removed) {
            // One byte lies between the result and the id; unless it is skipped, the id starts a
            // byte too early.
            buffer.skip<u8>();
            buffer.readFields(roleId);
        }
    }
};

struct GiveReply {
    GiveResult result{};
    /// Absent from a refusal.
    u32 roleId = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        // GivenAlready names the friend just as Given does, so the test is for the one result
        // without an id.
        if (buffer.readFields(result) && result != GiveResult::Refused)
            buffer.readFields(roleId);
    }
};

/// Also the answer to drawing from all.
struct DrawReply {
    DrawResult result{};
    /// Drawn, or whose energy is gone.
    std::vector<u32> roleIds;
    /// Only after a draw.
    u8 drawsLeft = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        // The ids are read whatever the result, because refusals can name friends too; the count
        // of draws left follows success alone.
        buffer.readFields(result, roleIds);
        if (result == DrawResult::Drawn)
            buffer.readFields(drawsLeft);
    }
};

namespace msg {
inline constexpr MessageId List = 11701;
inline constexpr MessageId ListReply = 11702;
inline constexpr MessageId Challenge = 11704;
inline constexpr MessageId ChallengeReply = 11705;
inline constexpr MessageId Strangers = 11706;
inline constexpr MessageId StrangersReply = 11707;
inline constexpr MessageId Add = 11708;
inline constexpr MessageId AddReply = 11709;
inline constexpr MessageId Requests = 11711;
inline constexpr MessageId RequestsReply = 11712;
inline constexpr MessageId NewRequests = 11713;
inline constexpr MessageId Agree = 11714;
inline constexpr MessageId AgreeReply = 11715;
inline constexpr MessageId Refuse = 11716;
inline constexpr MessageId RefuseReply = 11717;
inline constexpr MessageId Explore = 11720;
// The window handles it as it does StrangersReply: both end in a new list of strangers.
inline constexpr MessageId ExploreReply = 11721;
inline constexpr MessageId Remove = 11730;
inline constexpr MessageId RemoveReply = 11731;
// Removed and Added lead the window to sort and redraw its friends without a request of its own.
inline constexpr MessageId Removed = 11732;
inline constexpr MessageId Added = 11740;
inline constexpr MessageId Give = 11741;
inline constexpr MessageId GiveReply = 11742;
inline constexpr MessageId Gift = 11743;
inline constexpr MessageId Draw = 11744;
inline constexpr MessageId DrawReply = 11745;
inline constexpr MessageId GiveState = 11746;
inline constexpr MessageId DrawAll = 11747;
inline constexpr MessageId GiveAll = 11749;
// Giving to all has its own answer, while DrawAll shares DrawReply with the single draw.
inline constexpr MessageId GiveAllReply = 11750;
inline constexpr MessageId Online = 11751;
inline constexpr MessageId Renamed = 11752;
} // namespace msg

namespace text {
inline constexpr TextId AlreadyAsked = 10024;
inline constexpr TextId Asked = 10025;
inline constexpr TextId Online = 10136;
inline constexpr TextId NameMissing = 10183;
inline constexpr TextId NobodyToAdd = 10184;
inline constexpr TextId NobodyToGive = 10185;
inline constexpr TextId EnergyFull = 10186;
inline constexpr TextId DrawRefused = 10187;
inline constexpr TextId NothingToDraw = 10188;
inline constexpr TextId NoDrawsLeft = 10189;
inline constexpr TextId GiveRefused = 10190;
inline constexpr TextId GivenAlready = 10191;
// Serves both adding and agreeing.
inline constexpr TextId NoSuchPlayer = 10192;
inline constexpr TextId OwnListFull = 10193;
inline constexpr TextId TheirListFull = 10194;
inline constexpr TextId AlreadyFriends = 10196;
inline constexpr TextId TheirRequestsFull = 10197;
inline constexpr TextId AgreeRefused = 10198;
inline constexpr TextId RequestGone = 10199;
// Agreeing words a full list in its own way, so this and the next stand beside OwnListFull and
// TheirListFull, which belong to adding.
inline constexpr TextId AgreeOwnFull = 10200;
inline constexpr TextId AgreeTheirFull = 10201;
inline constexpr TextId Given = 10202;
inline constexpr TextId Drawn = 10203;
inline constexpr TextId NoChallengesLeft = 10204;
inline constexpr TextId RemoveTitle = 10729;
inline constexpr TextId RemoveQuestion = 10813;
inline constexpr TextId RemoveYes = 10110;
inline constexpr TextId RemoveNo = 10736;
inline constexpr TextId NoStrangers = 11510;
} // namespace text

} // namespace friends
