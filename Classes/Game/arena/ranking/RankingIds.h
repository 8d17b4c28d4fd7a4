#pragma once

#include "Game/core/Types.h"

namespace ranking {

/// The lists as the server numbers them.
enum class Type : u8 { Level, Power, Arena, Dungeon };
/// The lists in the order of the window's tabs.
enum class Page { Power, Level, Arena, Dungeon };
inline constexpr std::size_t kPageCount = 4;

namespace msg {
inline constexpr MessageId List = 13701;
inline constexpr MessageId ListReply = 13702;
inline constexpr MessageId AddFriendReply = 11709;
} // namespace msg

namespace text {
inline constexpr TextId Unranked = 11071;
inline constexpr TextId OwnFriend = 10887;
inline constexpr TextId FriendAsked = 10025;
inline constexpr TextId NoSuchPlayer = 10192;
inline constexpr TextId OwnFriendsFull = 10193;
inline constexpr TextId TheirFriendsFull = 10194;
inline constexpr TextId AlreadyAsked = 10024;
inline constexpr TextId AlreadyFriends = 10196;
inline constexpr TextId TheirRequestsFull = 10197;
} // namespace text

} // namespace ranking
