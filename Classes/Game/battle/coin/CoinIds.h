#pragma once

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/core/net/OptionalRecord.h"
#include "Game/core/net/QOR_MsgBuffer.h"

namespace coin {

enum class Level : u8 { Easy = 1, Normal = 2, Hard = 3 };

enum class FightResult : u8 { Fought = 0, NoFightsLeft = 1, TooSoon = 2, LevelTooLow = 3 };

namespace msg {
inline constexpr MessageId Info = 10217;
inline constexpr MessageId InfoReply = 10218;
inline constexpr MessageId Fight = 10219;
inline constexpr MessageId FightReply = 10220;
} // namespace msg

namespace text {
inline constexpr TextId LevelTooLow = 10086;
inline constexpr TextId NoFightsLeft = 10093;
inline constexpr TextId TooSoon = 10094;
inline constexpr TextId CoolingDown = 10095;
inline constexpr TextId Opponent = 10307;
} // namespace text

/// The answer to a fight; what follows the result comes only with a fight that took place.
struct FightReply {
    FightResult result{};
    /// The server time until which no fight may start.
    u32 coolDown = 0;
    u32 coins = 0;
    /// Null when the server sent no record of the fight.
    RefPtr<QOR_BattleData> battle;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (!buffer.readFields(result) || result != FightResult::Fought)
            return;
        // Between the cool-down and the coins lies a byte of no use to the client.
        buffer.readFields(coolDown);
        buffer.skip<u8>();
        buffer.readFields(coins);
        battle = readOptional<QOR_BattleData>(buffer);
    }
};

} // namespace coin
