/*
 * Defines what the fortune cat's controller, window and entrance share: the message and text ids,
 * the results of a draw and the draw reply, which reads itself from the message.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace fortune {

enum class DrawResult : u8 { Drawn = 0, Closed = 1, NoDrawsLeft = 2, TooLittleGold = 3 };

/// The drum's columns, from the units up.
inline constexpr std::size_t kColumns = 6;

/// Heard by the controller, the window and the entrance.
struct DrawReply {
    DrawResult result{};
    u32 goldGet = 0;
    u32 maxGoldReward = 0;
    u8 leftTimes = 0;
    u32 goldNeed = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        // The numbers are read only after Drawn. On a refusal they keep their initial 0, so a
        // listener has to test the result before using them and must not store them as the new
        // state.
        if (buffer.readFields(result) && result == DrawResult::Drawn)
            buffer.readFields(goldGet, maxGoldReward, leftTimes, goldNeed);
    }
};

namespace msg {
inline constexpr MessageId State = 11982;
inline constexpr MessageId StateReply = 11983;
inline constexpr MessageId Draw = 11984;
inline constexpr MessageId DrawReply = 11985;
} // namespace msg

namespace text {
inline constexpr TextId Closed = 13001;
inline constexpr TextId NoDrawsLeft = 13002;
inline constexpr TextId TooLittleGold = 13003;
inline constexpr TextId Won = 13004;
inline constexpr TextId PoorTitle = 13005;
inline constexpr TextId PoorText = 13006;
inline constexpr TextId PoorButton = 13007;
inline constexpr TextId StillRolling = 13008;
} // namespace text

} // namespace fortune
