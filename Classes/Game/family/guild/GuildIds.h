#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace guild {

namespace msg {
// Membership
inline constexpr MessageId GetList = 13305;
inline constexpr MessageId GetListReply = 13306;
inline constexpr MessageId Create = 13307;
inline constexpr MessageId CreateReply = 13308;
inline constexpr MessageId RequestJoin = 13309;
inline constexpr MessageId RequestJoinReply = 13310;
inline constexpr MessageId CancelJoin = 13311;
inline constexpr MessageId CancelJoinReply = 13312;
inline constexpr MessageId AgreeJoin = 13313;
inline constexpr MessageId AgreeJoinReply = 13314;
inline constexpr MessageId RefuseJoin = 13315;
inline constexpr MessageId RefuseJoinReply = 13316;
inline constexpr MessageId GetInfo = 13317;
inline constexpr MessageId GetInfoReply = 13318;
inline constexpr MessageId Kick = 13319;
inline constexpr MessageId KickReply = 13320;
inline constexpr MessageId Leave = 13323;
inline constexpr MessageId LeaveReply = 13324;
/// Also changes the emblem, whose new id then comes as `IconChanged`.
inline constexpr MessageId ChangeNotice = 13325;
inline constexpr MessageId ChangeNoticeReply = 13326;
inline constexpr MessageId RequestList = 13327;
inline constexpr MessageId RequestListReply = 13328;
inline constexpr MessageId DelList = 13329;
inline constexpr MessageId DelListReply = 13330;
inline constexpr MessageId IconChanged = 13331;
inline constexpr MessageId Search = 13332;
inline constexpr MessageId SearchReply = 13333;
inline constexpr MessageId Up = 13334;
inline constexpr MessageId UpReply = 13335;
inline constexpr MessageId Down = 13336;
inline constexpr MessageId DownReply = 13337;
inline constexpr MessageId NewRequests = 13361;
inline constexpr MessageId RequestBoard = 13362;
inline constexpr MessageId RequestBoardReply = 13363;
inline constexpr MessageId RequestLog = 13365;
inline constexpr MessageId RequestLogReply = 13366;
inline constexpr MessageId MemberChanged = 13369;

// Buildings
inline constexpr MessageId Hall = 13338;
inline constexpr MessageId HallReply = 13339;
inline constexpr MessageId Con = 13342;
inline constexpr MessageId ConReply = 13343;
inline constexpr MessageId BuildUp = 13344;
inline constexpr MessageId BuildUpReply = 13345;
inline constexpr MessageId Dungeon = 13346;
inline constexpr MessageId DungeonReply = 13347;
inline constexpr MessageId DungeonFight = 13348;
inline constexpr MessageId DungeonFightReply = 13349;
inline constexpr MessageId Shop = 13350;
inline constexpr MessageId ShopReply = 13351;
inline constexpr MessageId Buy = 13354;
inline constexpr MessageId BuyReply = 13355;
inline constexpr MessageId SignInfo = 13356;
inline constexpr MessageId SignInfoReply = 13357;
inline constexpr MessageId Sign = 13359;
inline constexpr MessageId SignReply = 13360;
inline constexpr MessageId LeftContribution = 13368;

// The guild battle
inline constexpr MessageId BattleInfo = 20703;
inline constexpr MessageId BattleInfoReply = 20704;
inline constexpr MessageId BattleRoleChanged = 20706;
inline constexpr MessageId BattleInspect = 20707;
inline constexpr MessageId BattleInspectReply = 20708;
inline constexpr MessageId BattleAttack = 20709;
inline constexpr MessageId BattleAttackReply = 20710;
inline constexpr MessageId BattleAllin = 20711;
inline constexpr MessageId BattleAllinReply = 20712;
inline constexpr MessageId BattleLog = 20713;
inline constexpr MessageId BattleLogReply = 20714;
inline constexpr MessageId BattleReplay = 20715;
inline constexpr MessageId BattleReplayReply = 20716;
inline constexpr MessageId BattleSign = 20717;
inline constexpr MessageId BattleSignReply = 20718;
inline constexpr MessageId BattleShow = 20719;
inline constexpr MessageId BattleShowReply = 20720;
} // namespace msg

/// Every reply that carries a result starts with it; only `Done` changes anything. The other codes of each reply
/// are named where a window shows a text for them.
enum class Result : u8 { Done = 0 };
enum class JoinResult : u8 { Done = 0 };
enum class CreateResult : u8 { Done = 0, BadEmblem = 12 };
enum class AgreeResult : u8 { Done = 0 };
enum class RefuseResult : u8 { Done = 0 };
enum class NoticeResult : u8 { Done = 0, BadWord = 1, NotAllowed = 2, NotNow = 3 };
enum class TitleResult : u8 { Done = 0, NotAllowed = 1, NoMember = 2, Taken = 3, Full = 4 };
enum class LeaveResult : u8 { Done = 0, LeaderFirst = 6 };
enum class BuildResult : u8 { Done = 0 };

/// A lower number is a higher rank.
enum class Title : u8 { Leader = 0, Assistant = 1, Admin = 2, Member = 3 };

inline constexpr u8 kMaxAssistants = 1;
inline constexpr u8 kMaxAdmins = 3;
/// The building types of the guild home.
enum class Building : u8 { Hall = 1, Dungeon = 2, Shop = 3, Sign = 4, Battle = 5, Science = 6 };

/// Which of the two contribution boards.
enum class Board : u8 { Total = 0, Week = 1 };

/// The guild battle's cycle.
enum class Stage : u8 { Result = 0, SignUp = 1, Matching = 2, Fight = 3, AllIn = 4 };
inline constexpr int kStageCount = 5;

/// The page a list request asks for.
inline constexpr u16 kPageSize = 10;

namespace text {
/// Families of texts: a hint, a result and a title name are offsets from these.
inline constexpr TextId LanFirst = 10979;
inline constexpr int LanCount = 9;
inline constexpr TextId RequestCodeFirst = 10988;
inline constexpr int RequestCodeCount = 52;
inline constexpr TextId TitleFirst = 11040;
inline constexpr int TitleCount = 4;

inline constexpr TextId KickTitle = 10933;
inline constexpr TextId KickBody = 10932;
inline constexpr TextId KickConfirm = 10934;
inline constexpr TextId KickCancel = 10935;
inline constexpr TextId NoticePlaceholder = 10936;
inline constexpr TextId DefaultNotice = 10937;
inline constexpr TextId NoticeTooLong = 11044;
inline constexpr TextId RemovedTitle = 11045;
inline constexpr TextId RemovedBody = 11046;
inline constexpr TextId RemovedButton = 11047;
inline constexpr TextId ResignTitle = 11048;
inline constexpr TextId ResignBody = 11049;
inline constexpr TextId ResignConfirm = 11050;
inline constexpr TextId Cancel = 11051;
inline constexpr TextId DisbandTitle = 11052;
inline constexpr TextId DisbandBody = 11053;
inline constexpr TextId DisbandConfirm = 11054;
inline constexpr TextId LeaveTitle = 11055;
inline constexpr TextId LeaveBody = 11056;
inline constexpr TextId LeaveConfirm = 11057;
inline constexpr TextId AgreeFirst = 12001;
inline constexpr int AgreeCount = 10;
inline constexpr TextId RefuseFirst = 12011;
inline constexpr int RefuseCount = 3;
inline constexpr TextId NameTooShort = 12014;
inline constexpr TextId TitleChanged = 12015;
inline constexpr TextId BadName = 12016;
inline constexpr TextId BadNotice = 12017;
inline constexpr TextId LeaderCannotLeave = 12183;
} // namespace text

/// The head of a reply that windows read for its result alone.
template <class Code>
struct ResultReply {
    Code result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

/// Reads a reply's result, and the fields behind it only when it is `Done`.
template <class Code, class... Fields>
void readIfDone(QOR_MsgBuffer& buffer, Code& result, Fields&... fields)
{
    if (buffer.readFields(result) && result == Code::Done)
        buffer.readFields(fields...);
}

using ListReply = ResultReply<Result>;
using JoinReply = ResultReply<JoinResult>;
using CreateReply = ResultReply<CreateResult>;
using RefuseReply = ResultReply<RefuseResult>;

/// An accepted request; the family's record follows, which the controller reads.
struct AgreeReply {
    AgreeResult result{};
    /// Not 0 when the player joined.
    u8 joined = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { readIfDone(buffer, result, joined); }
};

/// A member removed or gone; the family's record follows, which the controller reads.
struct LeaveReply {
    LeaveResult result{};
    /// Not 0 when the player has left.
    u8 left = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { readIfDone(buffer, result, left); }
};

/// A title given or taken.
struct TitleReply {
    TitleResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

struct NoticeReply {
    NoticeResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

/// A building raised.
struct BuildUpReply {
    BuildResult result{};
    Building building{};
    u16 level = 0;
    /// Not 0 when the family may take more members.
    u8 roomGrew = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { readIfDone(buffer, result, building, level, roomGrew); }
};

enum class ConResult : u8 { Done = 0 };

/// A contribution to the hall, the player's own or another member's.
struct ConReply {
    ConResult result{};
    /// Of the hall's options.
    u8 index = 0;
    /// Not 0 when the contribution was the player's own.
    u8 own = 0;
    u32 activePoints = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { readIfDone(buffer, result, index, own, activePoints); }
};

/// An inspection or an attack of the guild battle.
struct BattleTargetReply {
    Result result{};
    /// The participant inspected or attacked.
    u32 roleId = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { readIfDone(buffer, result, roleId); }
};

/// Which board a board reply holds.
struct BoardReply {
    Board board{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(board); }
};

} // namespace guild
