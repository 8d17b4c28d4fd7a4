#pragma once

#include "Game/core/Types.h"

namespace expedition {

namespace msg {
enum : MessageId {
    List = 20401,
    ListReply = 20402,
    Fight = 20404,
    FightReply = 20405,
    Reward = 20406,
    RewardReply = 20407,
    Reset = 20408,
    ResetReply = 20409,
    Rebirth = 20410,
    RebirthReply = 20411,
    Open = 20412,
    OpenReply = 20413,
    Opponent = 20414,
    OpponentReply = 20415,
    SetSkip = 20417,
    SetSkipReply = 20418,
    SkipFight = 20419,
    SkipFightReply = 20420,
    CollectSkip = 20421,
    CollectSkipReply = 20422,
};
} // namespace msg

namespace text {
enum : TextId {
    AlreadyClaimed = 10028,
    ListFailed = 10282,
    Cancel = 10736,
    Rebirth = 10905,
    RebirthOffer = 10906,
    Restart = 10916,
    RestartWarning = 10917,
    NotFallen = 10918,
    Bonus = 10919,
    ChooseFirst = 10920,
    AlreadyBeaten = 10922,
    NewDay = 11066,
    NoFamily = 11075,
    AllowSkip = 11107,
    SkipEarnings = 11108,
    VipTooLow = 11110,
    CollectFromVip = 11115,
    Collect = 11116,
    SkipOffer = 11131,
    Skip = 11132,
};
} // namespace text

/// As the table numbers them.
enum class StageType { Battle = 0, Box = 1, Choice = 2 };
/// As the server numbers them.
enum class StageKind : u8 { Unknown = 0, Battle = 1, Box = 2, Choice = 3 };
/// What is taken at a stage: its box, or one of the three options of a choice.
enum class Prize : u8 { Box = 0, Bonus = 1, FirstReward = 2, SecondReward = 3 };

inline constexpr int kPageCount = 3;
inline constexpr int kStagesPerPage = 16;
inline constexpr int kLastStage = 46;

} // namespace expedition
