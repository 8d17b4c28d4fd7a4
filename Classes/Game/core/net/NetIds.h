#pragma once

#include "Game/core/Types.h"

namespace net {

namespace msg {
inline constexpr MessageId Kick = 10007;
inline constexpr MessageId Heartbeat = 10013;
inline constexpr MessageId HeartbeatReply = 10014;
inline constexpr MessageId Disconnect = 10098;
} // namespace msg

namespace text {
inline constexpr TextId DialogTitle = 13101;
inline constexpr TextId ReconnectQuestion = 13102;
inline constexpr TextId DialogButton = 13103;
inline constexpr TextId KickedByOtherLogin = 13104;
inline constexpr TextId KickedForMaintenance = 13105;
inline constexpr TextId Kicked = 13106;
} // namespace text

/// The event that tells open windows to refresh after a reconnect.
inline constexpr std::string_view kReconnectEvent = "onNetReconnect";

} // namespace net
