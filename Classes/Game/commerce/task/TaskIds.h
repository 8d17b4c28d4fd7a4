#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/QOR_RewardData.h"

namespace task {

namespace msg {
inline constexpr MessageId ActivePoint = 20102;
inline constexpr MessageId Info = 20103;
inline constexpr MessageId InfoReply = 20104;
inline constexpr MessageId Operate = 20105;
inline constexpr MessageId OperateReply = 20106;
inline constexpr MessageId Refused = 20107;
inline constexpr MessageId Change = 20108;
} // namespace msg

/// Which list a task belongs to; the byte that leads the replies about one task.
enum class ListKind : u8 { Further = 1, Daily = 2, Achievement = 3, ActiveBox = 4, Week = 5 };
inline constexpr int kListCount = 5;

/// A task's state. The server sends values of 2 or less for any task still under way.
enum class Status : u8 { InProgress = 2, Finished = 3, Taken = 4 };

/// What a task request asks for. Only the reward is ever asked for.
enum class Operation : u8 { TakeReward = 2 };

/// Why the server refused to hand out a reward.
enum class Refusal : u8 { NotFinished = 1, LevelTooLow = 2, Busy = 3, BagFull = 4, Closed = 5 };

/// The level from which a week task's hard chapters may be opened.
inline constexpr int kHardCampaignLevel = 40;

namespace text {
inline constexpr TextId HardCampaignLocked = 10005;
inline constexpr TextId Claimed = 10028;
inline constexpr TextId Claim = 10030;
inline constexpr TextId LevelTooLow = 10086;
inline constexpr TextId AchievementNotFinished = 10123;
inline constexpr TextId Busy = 10125;
inline constexpr TextId BagFull = 10126;
inline constexpr TextId Closed = 10127;
inline constexpr TextId RewardCaption = 10233;
inline constexpr TextId TaskNotFinished = 10508;
inline constexpr TextId BoxTaken = 10512;
inline constexpr TextId BoxNotReady = 10513;
inline constexpr TextId Done = 10576;
inline constexpr TextId Go = 10577;
inline constexpr TextId TakeReward = 10578;
} // namespace text

/// The answer to taking a reward: the task's new status and what it gave.
struct TakeRewardReply {
    u8 kind = 0;
    u32 taskId = 0;
    Status status{};
    /// A view of nothing is left out.
    RewardList rewards;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        buffer.readFields(kind, taskId, status);
        buffer.forEach([&] {
            if (auto reward = QOR_RewardData::readRewardView(buffer))
                rewards.push_back(std::move(reward));
        });
    }
};

/// A reward that the server would not hand out.
struct RefusedPush {
    Refusal refusal{};

    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(refusal); }
};

} // namespace task
