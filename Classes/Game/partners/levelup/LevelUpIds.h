/*
 * Numbers the server's answers to a level-up request and the texts that the level-up window shows
 * for them and for its own checks.
 */
#pragma once

#include "Game/core/Types.h"

namespace levelup {

enum class FeedResult : u8 {
    Fed = 0,
    NoSuchPartner = 1,
    NoSuchItem = 2,
    TooFewItems = 3,
    TopLevel = 4,
    NotFood = 5,
    AboveRoleLevel = 6
};

} // namespace levelup

namespace levelup::text {

inline constexpr TextId NoRoom = 10377;
inline constexpr TextId EnoughPlaced = 10378;
inline constexpr TextId NoSuchPartner = 10379;
inline constexpr TextId NoSuchItem = 10380;
inline constexpr TextId TooFewItems = 10381;
inline constexpr TextId TopLevel = 10382;
inline constexpr TextId NotFood = 10383;
inline constexpr TextId AboveRoleLevel = 10384;
// These three are chosen by the window itself, without an answer from the server.
inline constexpr TextId NoFood = 10388;
inline constexpr TextId NothingPlaced = 10390;
inline constexpr TextId AtRoleLevel = 10391;

} // namespace levelup::text
