/*
 * Gives the egg feature its message and text ids, its result codes and the reply to a smash, which
 * reads itself from the buffer.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace egg {

enum class SmashResult : u8 { Smashed = 0, Closed = 1, NoHammer = 2, AlreadySmashed = 3, TooLittleGold = 4 };

/// What a smashed egg held; 0 for a whole egg.
inline constexpr u8 kWhole = 0;
// Sizes the array of eggs in the player's data, whose reading names each egg by index; change both
// together.
inline constexpr u8 kEggs = 3;

struct SmashReply {
    SmashResult result{};
    /// 5, 10 or 30.
    u8 prize = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        // The prize is read only after a successful smash; with any other result it keeps its
        // default of 0.
        if (buffer.readFields(result) && result == SmashResult::Smashed)
            buffer.readFields(prize);
    }
};

namespace msg {
inline constexpr MessageId State = 11977;
inline constexpr MessageId StateReply = 11978;
inline constexpr MessageId Smash = 11979;
inline constexpr MessageId SmashReply = 11980;
inline constexpr MessageId Lucky = 11981;
} // namespace msg

namespace text {
inline constexpr TextId Lucky = 11082;
inline constexpr TextId Rule = 11083;
inline constexpr TextId Closed = 11084;
inline constexpr TextId NoHammer = 11085;
inline constexpr TextId AlreadySmashed = 11086;
inline constexpr TextId TooLittleGold = 10044;
} // namespace text

} // namespace egg
