#pragma once

#include "Engine/loop/Timers.h"
#include "Game/core/Types.h"
#include "Game/core/net/QOR_MsgBuffer.h"

/// The role's information window, with its settings and its choosers of a face and a name.
namespace settings {

namespace msg {
inline constexpr MessageId Rename = 10141;
inline constexpr MessageId RenameReply = 10142;
inline constexpr MessageId ChangeHead = 10157;
inline constexpr MessageId ChangeHeadReply = 10158;
inline constexpr MessageId GiftCode = 12201;
inline constexpr MessageId GiftCodeReply = 12202;
} // namespace msg

enum class RenameResult : u8 { Renamed = 0, TooLittleGold = 1, NameTaken = 3, NameLength = 4, NameRefused = 5 };
enum class ChangeHeadResult : u8 { Changed = 1, NotCollected = 2, Refused = 3 };
enum class GiftCodeResult : u8 {
    Redeemed = 1,
    Unknown = 2,
    Used = 3,
    Expired = 4,
    TryLater = 6,
    KindUsed = 7,
    OtherServer = 8,
    OtherChannel = 9
};

/// A new face, which the header, the information window and the chooser all hear of.
struct ChangeHeadReply {
    ChangeHeadResult result{};
    /// The face's partner template; it comes only with a change that was made.
    u32 head = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result, head); }
};

/// The rename window stores the new name, and is the last to get the reply; the others wait this long for it.
inline constexpr engine::Timing kOnceRenamed = engine::Timing::after(1);

namespace text {
inline constexpr TextId TooLittleGold = 10078;
inline constexpr TextId TryLater = 10302;
inline constexpr TextId FirstRenameFree = 10340;
inline constexpr TextId RenameCost = 10341;
inline constexpr TextId Renamed = 10342;
inline constexpr TextId NameTaken = 10343;
inline constexpr TextId NameLength = 10344;
inline constexpr TextId NameRefused = 10345;
inline constexpr TextId Failed = 10433;
inline constexpr TextId CodeMissing = 10434;
inline constexpr TextId CodeUnknown = 10435;
inline constexpr TextId CodeUsed = 10436;
inline constexpr TextId CodeExpired = 10437;
inline constexpr TextId CodeFailed = 10438;
inline constexpr TextId CodeKindUsed = 10440;
inline constexpr TextId CodeOtherServer = 10441;
inline constexpr TextId CodeOtherChannel = 10442;
inline constexpr TextId ChatCleared = 10444;
inline constexpr TextId Level = 10445;
inline constexpr TextId VipLevel = 10446;
inline constexpr TextId FaceLocked = 10447;
inline constexpr TextId FaceNotCollected = 10671;
inline constexpr TextId FaceRefused = 10672;
inline constexpr TextId NameMissing = 10753;
inline constexpr TextId NameInvalid = 10754;
inline constexpr TextId LogoutTitle = 10798;
inline constexpr TextId LogoutInfo = 10799;
inline constexpr TextId Logout = 10800;
inline constexpr TextId ClearChatTitle = 10804;
inline constexpr TextId ClearChatInfo = 10805;
inline constexpr TextId AccountCentre = 13020;
inline constexpr TextId AccountCentreInfo = 13021;
} // namespace text

} // namespace settings
