/*
 * Numbers shared by the login code: the message ids and result codes exchanged with the game
 * server, and the ids of the texts shown to the player.
 */
#pragma once

#include "Game/core/Types.h"

namespace login {

// Read straight from the reply as one byte, so the values belong to the protocol and must not be
// renumbered.
enum class CreateRoleResult : u8 {
    NotCreated = 0,
    Created = 1,
    Refused = 2,
    NameTaken = 3,
    NameLength = 4,
    NameRefused = 5,
    NoNewRoles = 6
};

namespace msg {
// The request carries the name, the sex and the chosen card; the reply starts with a
// CreateRoleResult.
inline constexpr MessageId CreateRole = 10003;
inline constexpr MessageId CreateRoleReply = 10004;
} // namespace msg

namespace text {
inline constexpr TextId RoleNotCreated = 10250;
inline constexpr TextId NameTaken = 10251;
inline constexpr TextId NameLength = 10252;
inline constexpr TextId NameRefused = 10253;
inline constexpr TextId NoNewRoles = 10254;
inline constexpr TextId NoServers = 10313;
inline constexpr TextId ListedServerNumber = 10314;
inline constexpr TextId ListUnreachable = 10600;
inline constexpr TextId ListRefused = 10601;
inline constexpr TextId RecentServerNumber = 10629;
inline constexpr TextId ChosenServerNumber = 10635;
inline constexpr TextId NameMissing = 10753;
inline constexpr TextId NameNotAllowed = 10754;
inline constexpr TextId StatusClosed = 10816;
inline constexpr TextId StatusBusy = 10817;
inline constexpr TextId StatusOpen = 10818;
} // namespace text

} // namespace login
