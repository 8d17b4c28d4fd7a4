#pragma once

#include "Game/core/Types.h"

namespace mail {

namespace msg {
inline constexpr MessageId List = 11401;
inline constexpr MessageId ListReply = 11402;
inline constexpr MessageId Draw = 11406;
inline constexpr MessageId DrawReply = 11407;
inline constexpr MessageId Delete = 11408;
inline constexpr MessageId DeleteReply = 11409;
inline constexpr MessageId NewCount = 11420;
inline constexpr MessageId NewCountReply = 11421;
inline constexpr MessageId MarkRead = 11444;
} // namespace msg

/// Which side of a given mail a page lies on. The first page is the one older than the uid 0.
enum class Page : u8 { Older = 1, Newer = 2 };

inline constexpr u8 kSuccess = 1;

} // namespace mail
