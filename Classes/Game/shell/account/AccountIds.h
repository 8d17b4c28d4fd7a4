/*
 * Names the numbers by which the account code tells store channels, server messages and player
 * texts apart. A channel's number also goes to the account server, as srctype in the request for
 * the server list, so it is part of what both sides have agreed on and cannot be renumbered here
 * alone.
 */
#pragma once

#include "Game/core/Types.h"

/// The store channels that change how the client behaves.
namespace platform {
// The only channel for which the account requests add the field hd=1.
inline constexpr int None = 0;
inline constexpr int AppStore = 1;
/// Stands for several stores; the host knows which one is behind it.
inline constexpr int Jingling = 5;
inline constexpr int Tencent = 28;
/// What the game server is told for a Tencent player who came through WeChat.
inline constexpr int WeChat = 29;
inline constexpr int BaiDu = 57;
inline constexpr int Linyou = 68;
inline constexpr int Talvorn = 70;
// A channel of its own: a test for 70 does not match it, so code meant for both has to name both.
inline constexpr int TalvornSG = 93;
} // namespace platform

namespace account {

namespace msg {
// A reply's id is one above its request's: 10001 is answered by 10002, 10018 by 10019 and 12301 by
// 12302. TencentPayAmount has no reply id here.
inline constexpr MessageId Login = 10001;
inline constexpr MessageId LoginReply = 10002;
inline constexpr MessageId TencentUser = 10018;
inline constexpr MessageId TencentUserReply = 10019;
inline constexpr MessageId TencentPayAmount = 10137;
inline constexpr MessageId Version = 12301;
inline constexpr MessageId VersionReply = 12302;
} // namespace msg

namespace text {
// The numbers have gaps and have to match the text table, so a new one cannot simply continue the
// row. Similar names are separate texts: PasswordsDiffer is 10296 and NewPasswordsDiffer is 10301.
inline constexpr TextId AccountMissing = 10293;
inline constexpr TextId AccountBanned = 10294;
inline constexpr TextId PasswordMissing = 10295;
inline constexpr TextId PasswordsDiffer = 10296;
inline constexpr TextId SignInIncomplete = 10297;
inline constexpr TextId SignInBanned = 10298;
inline constexpr TextId NewPasswordsDiffer = 10301;
inline constexpr TextId ChangeUnreachable = 10302;
inline constexpr TextId PasswordChanged = 10303;
inline constexpr TextId ChangeUnknownAccount = 10304;
inline constexpr TextId PasswordRefused = 10305;
inline constexpr TextId NewPasswordRefused = 10306;
inline constexpr TextId NoAccount = 10404;
inline constexpr TextId LoadingForQQ = 10407;
inline constexpr TextId StartingQQ = 10408;
inline constexpr TextId LoadingForWeChat = 10409;
inline constexpr TextId StartingWeChat = 10410;
inline constexpr TextId LoginUnreachable = 10411;
inline constexpr TextId UnknownAccount = 10412;
inline constexpr TextId WrongPassword = 10413;
inline constexpr TextId BadAccount = 10414;
inline constexpr TextId LoginFailed = 10415;
inline constexpr TextId BadTicket = 10418;
inline constexpr TextId ServerNotOpen = 10419;
inline constexpr TextId ServerFull = 10420;
inline constexpr TextId AccountSuspended = 10421;
inline constexpr TextId ServerRefused = 10422;
inline constexpr TextId GuestUnreachable = 10423;
inline constexpr TextId GuestRefused = 10424;
inline constexpr TextId ServerClosed = 10427;
inline constexpr TextId AccountCreated = 10428;
inline constexpr TextId AccountTaken = 10429;
inline constexpr TextId BadPhone = 10431;
inline constexpr TextId CreationFailed = 10433;
inline constexpr TextId DialogTitle = 10759;
inline constexpr TextId PasswordCharacters = 10760;
inline constexpr TextId CreationUnreachable = 10790;
inline constexpr TextId VersionTitle = 10791;
inline constexpr TextId VersionRefused = 10792;
inline constexpr TextId NoServerChosen = 11501;
} // namespace text

} // namespace account
