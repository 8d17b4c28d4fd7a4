#pragma once

#include "Engine/base/Color.h"
#include "Game/core/Theme.h"
#include "Game/core/Types.h"
#include "Game/core/net/QOR_MsgBuffer.h"

namespace tournament {

/// The step of the tournament. Between sign-up and the groups' end, an even step is a group about to fight and the
/// odd one after it that group fighting.
namespace step {
inline constexpr u8 None = 0;
inline constexpr u8 SignUp = 1;
inline constexpr u8 FirstGroup = 2;
inline constexpr u8 LastGroupFighting = 17;
inline constexpr u8 Bets = 18;
inline constexpr u8 FirstRound = 19;
inline constexpr u8 BeforeSecondRound = 20;
inline constexpr u8 SecondRound = 21;
inline constexpr u8 BeforeLastMatch = 22;
inline constexpr u8 LastMatch = 23;
} // namespace step

inline constexpr int kGroups = 8;
/// Positions 1 to 8 hold the group winners, 9 to 15 the winners of the final matches, 15 the champion.
inline constexpr int kFirstMatch = 9;
inline constexpr int kChampion = 15;
/// Records asked for at a time in a group's history.
inline constexpr u16 kHistoryPage = 20;

/// The outline of the champion's name, of the group's winner and of round titles.
inline constexpr engine::Color kOutlineRed{150, 26, 30};
/// The small line under a match that names its winner. A red outline would swallow its letters.
inline constexpr engine::Color kWinnerText = theme::Gold;
inline constexpr engine::Color kWinnerOutline = theme::Ink;

/// What the bracket opens for a group.
enum class GroupStatus : int { BeforeFight = 1, Fighting = 2, Over = 3, Unknown = 4 };

/// The result of a sign-up and of a switch of the automatic sign-up; each refusal has a text of its own.
enum class SignResult : u8 { Signed = 0, FirstRefusal = 1, LastRefusal = 6 };
enum class GuessResult : u8 { Placed = 0, TooPoor = 1, Closed = 2, Already = 3, NotFinalist = 4, NoSuchAmount = 5 };
enum class ReplayResult : u8 { Gone = 2 };

namespace msg {
inline constexpr MessageId NewFight = 13401;
inline constexpr MessageId History = 13404;
inline constexpr MessageId HistoryReply = 13405;
inline constexpr MessageId Replay = 13406;
inline constexpr MessageId ReplayReply = 13407;
inline constexpr MessageId FightList = 13408;
inline constexpr MessageId FightListReply = 13409;
inline constexpr MessageId Sign = 13410;
inline constexpr MessageId SignReply = 13411;
inline constexpr MessageId Info = 13412;
inline constexpr MessageId InfoReply = 13413;
inline constexpr MessageId Enter = 13414;
inline constexpr MessageId PosHistory = 13417;
inline constexpr MessageId PosHistoryReply = 13418;
inline constexpr MessageId NewFinalist = 13419;
inline constexpr MessageId NewStatus = 13420;
inline constexpr MessageId IsOpen = 13421;
inline constexpr MessageId IsOpenReply = 13422;
inline constexpr MessageId AutoSignReply = 13424;
inline constexpr MessageId AutoUnsignReply = 13426;
inline constexpr MessageId SelfRecord = 13427;
inline constexpr MessageId SelfRecordReply = 13428;
inline constexpr MessageId GuessInfo = 13429;
inline constexpr MessageId GuessInfoReply = 13430;
inline constexpr MessageId Guess = 13431;
inline constexpr MessageId GuessReply = 13432;
} // namespace msg

namespace text {
inline constexpr TextId OpensAtLevel = 10000;
inline constexpr TextId Closed = 10001;
inline constexpr TextId NoPreviousRecord = 10002;
inline constexpr TextId DaysLeft = 10034;
inline constexpr TextId RoundWinner = 10050;
inline constexpr TextId MatchWinner = 10076;
inline constexpr TextId GroupPlayers = 10121;
inline constexpr TextId PickAPlayer = 10128;
inline constexpr TextId BetLocked = 10130;
inline constexpr TextId BetPlaced = 10131;
inline constexpr TextId BetRefused2 = 10132;
inline constexpr TextId BetRefused3 = 10133;
inline constexpr TextId BetRefused4 = 10134;
inline constexpr TextId BetRefused5 = 10135;
inline constexpr TextId NoGroup = 10143;
inline constexpr TextId OwnGroup = 10144;
inline constexpr TextId OwnRole = 10164;
/// Plus the round: 1 is a group's final.
inline constexpr TextId RoundTitles = 10223;
inline constexpr TextId FinalRoundWinner = 10348;
inline constexpr TextId StepUnknown = 10364;
inline constexpr TextId FirstRoundName = 10365;
inline constexpr TextId SecondRoundName = 10366;
inline constexpr TextId LastMatchName = 10367;
inline constexpr TextId ReplayGone = 10368;
/// Ten round names, by index.
inline constexpr TextId RoundNames = 10516;
inline constexpr TextId GroupWinnerLive = 10668;
inline constexpr TextId SignUpDaysLeft = 10681;
inline constexpr TextId SignedUp = 10682;
inline constexpr TextId GroupWinner = 10692;
inline constexpr TextId StepNone = 10766;
inline constexpr TextId StepSignUp = 10767;
inline constexpr TextId StepGroupBefore = 10768;
inline constexpr TextId StepGroupFighting = 10776;
inline constexpr TextId StepBets = 10784;
inline constexpr TextId StepFirstRound = 10785;
inline constexpr TextId StepBeforeSecondRound = 10786;
inline constexpr TextId StepSecondRound = 10865;
inline constexpr TextId StepBeforeLastMatch = 10788;
inline constexpr TextId StepLastMatch = 10789;
/// Plus the refusal, 1 to 6.
inline constexpr TextId SignRefusals = 10845;
/// Plus the group, 1 to 8.
inline constexpr TextId GroupNames = 10851;
inline constexpr TextId MatchTimeLeft = 10898;
inline constexpr TextId MatchOver = 10899;
} // namespace text

/// The answer to a sign-up, and to a switch of the automatic sign-up.
struct SignReply {
    SignResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

} // namespace tournament
