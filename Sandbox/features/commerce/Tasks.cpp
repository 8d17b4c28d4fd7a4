// Daily and week tasks, the activity chests that the daily tasks' points open, and the achievements.

#include "Sandbox/features/commerce/Tasks.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    ActivePoint = 20102,
    Info = 20103,
    InfoReply = 20104,
    Operate = 20105,
    OperateReply = 20106,
    Refused = 20107,
    Change = 20108,
};
}

enum class Kind : u8 { Further = 1, Daily = 2, Achievement = 3, Box = 4, Week = 5 };
enum class Status : u8 { InProgress = 2, Finished = 3, Taken = 4 };
enum class Refusal : u8 { NotFinished = 1 };

constexpr u8 kTakeReward = 2;
/// The reward view of activity points.
constexpr u8 kPointsView = 8;

// The features that the go buttons open.
constexpr u32 kFriends = 105, kCampaign = 103, kHardCampaign = 106, kShop = 202, kSummons = 203, kFamily = 407,
              kArena = 503, kCoinBattle = 505, kExpedition = 507, kCompose = 201;

struct Task {
    u32 id = 0;
    std::string name;
    std::string description;
    Status status = Status::InProgress;
    u32 count = 0;
    u32 total = 1;
    u32 function = 0;
    std::string icon;
    Reward reward;
    /// What a daily task adds to the activity points; the points that open a chest.
    u32 points = 0;

    void write(Writer& out) const
    {
        std::vector<Writer> views = reward.asViews();
        if (points != 0)
            views.emplace_back().put(kPointsView, points);
        out.put(id, name, description, status, count, total, function, icon, views);
    }
};

struct Tasks {
    explicit Tasks(Player& player);

    std::vector<Task>& list(Kind kind) { return lists[std::size_t(kind) - 1]; }
    std::pair<Kind, Task*> find(u32 id);

    std::array<std::vector<Task>, 5> lists;
    u16 points = 0;
};

Task daily(u32 id, std::string name, std::string description, u32 count, u32 total, u32 function, std::string icon,
           u32 points, Status status = Status::InProgress)
{
    return {.id = id,
            .name = std::move(name),
            .description = std::move(description),
            .status = status,
            .count = count,
            .total = total,
            .function = function,
            .icon = "task/" + icon + ".png",
            .reward = {.coin = 2000 * points / 10},
            .points = points};
}

Task withReward(Task task, Reward reward)
{
    task.reward = std::move(reward);
    task.points = 0;
    return task;
}

Tasks::Tasks(Player& player)
{
    const auto finishedIf = [](bool done) { return done ? Status::Finished : Status::InProgress; };
    list(Kind::Further) = {daily(101, "Old friends", "Log in on seven days.", 5, 7, 0, "login", 0)};
    list(Kind::Daily) = {
        daily(201, "Into the fray", "Win 5 campaign stages.", 3, 5, kCampaign, "battle", 20),
        daily(202, "Arena warm-up", "Challenge the arena twice.", 2, 2, kArena, "arena", 20, Status::Finished),
        daily(203, "A new face", "Summon a partner once.", 0, 1, kSummons, "summon", 10),
        daily(204, "Window shopping", "Buy anything in the shop.", 0, 1, kShop, "shop", 10),
        daily(205, "Good company", "Send energy to 3 friends.", 1, 3, kFriends, "friends", 10),
        daily(206, "Heavy purses", "Fight the coin battle twice.", 2, 2, kCoinBattle, "coin", 10, Status::Taken),
        daily(207, "Far roads", "Clear 3 expedition stages.", 3, 3, kExpedition, "expedition", 20, Status::Finished),
        daily(208, "Family duty", "Sign in at your family hall.", 0, 1, kFamily, "family", 10),
    };
    list(Kind::Week) = {
        withReward(daily(501, "Heroic deeds", "Win 3 hard campaign stages.", 1, 3, kHardCampaign, "elite", 0),
                   Reward{.gold = 50, .items = {{30002, 1}}}),
        withReward(
            daily(502, "Long march", "Win 30 campaign stages.", 30, 30, kCampaign, "battle", 0, Status::Finished),
            Reward{.coin = 30000, .items = {{30001, 5}}}),
        withReward(daily(503, "Many hands", "Summon 10 partners.", 4, 10, kSummons, "summon", 0),
                   Reward{.items = {{30003, 2}}}),
        withReward(daily(504, "Tinkerer", "Compose 5 times.", 5, 5, kCompose, "compose", 0, Status::Taken),
                   Reward{.coin = 10000}),
    };

    points = 70;
    const u32 thresholds[] = {30, 60, 90, 120};
    const Reward chests[] = {{.coin = 5000},
                             {.coin = 10000, .items = {{30101, 2}}},
                             {.gold = 20, .items = {{30001, 2}}},
                             {.gold = 50, .items = {{30003, 1}}}};
    for (std::size_t box = 0; box < 4; ++box) {
        Task chest = withReward(daily(u32(401 + box), "Chest", fmt::format("{} pts", thresholds[box]), 0, 0, 0, "coin",
                                      0, finishedIf(points >= thresholds[box])),
                                chests[box]);
        chest.points = 0;
        chest.total = thresholds[box];
        list(Kind::Box).push_back(chest);
    }
    list(Kind::Box).front().status = Status::Taken;

    const bool veteran = player.isVeteran();
    list(Kind::Achievement) = {
        withReward(daily(301, "First steps", "Reach level 10.", veteran ? 10 : 1, 10, 0, "feat", 0,
                         veteran ? Status::Taken : Status::InProgress),
                   Reward{.gold = 20}),
        withReward(
            daily(302, "Collector", "Gather 20 partners.", veteran ? 20 : 1, 20, 0, "partner", 0, finishedIf(veteran)),
            Reward{.gold = 50}),
        withReward(daily(303, "Conqueror", "Clear the first chapter.", 3, 4, 0, "battle", 0), Reward{.gold = 30}),
        withReward(daily(304, "Arena master", "Win 50 arena fights.", 12, 50, 0, "arena", 0), Reward{.gold = 80}),
        withReward(daily(305, "Rich beyond words", "Own a million coins.", 420000, 1000000, 0, "coin", 0),
                   Reward{.gold = 40}),
        withReward(daily(306, "Wayfarer", "Finish the expedition once.", 0, 1, 0, "expedition", 0),
                   Reward{.items = {{30002, 1}}}),
        withReward(daily(307, "Friendly", "Make 10 friends.", 2, 10, 0, "friends", 0), Reward{.gold = 20}),
    };
}

std::pair<Kind, Task*> Tasks::find(u32 id)
{
    for (int kind = 1; kind <= 5; ++kind) {
        auto& tasks = list(Kind(kind));
        if (const auto found = std::ranges::find(tasks, id, &Task::id); found != tasks.end())
            return {Kind(kind), &*found};
    }
    return {Kind::Further, nullptr};
}

void pushChanged(Player& player, Kind kind, const std::vector<Task>& changed)
{
    player.send(msg::Change, kind, changed, std::vector<Task>{});
}

void sendInfo(Session& session, Reader&)
{
    auto& tasks = session.state<Tasks>();
    session.send(msg::InfoReply, tasks.lists[0], tasks.lists[1], tasks.lists[2], tasks.lists[3], tasks.lists[4],
                 tasks.points);
}

/// The chests that the points have opened.
void openChests(Player& player, Tasks& tasks)
{
    std::vector<Task> opened;
    for (Task& chest : tasks.list(Kind::Box)) {
        if (chest.status == Status::InProgress && tasks.points >= chest.total) {
            chest.status = Status::Finished;
            opened.push_back(chest);
        }
    }
    if (!opened.empty())
        pushChanged(player, Kind::Box, opened);
}

void operate(Session& session, Reader& request)
{
    const auto operation = request.get<u8>();
    const auto id = request.get<u32>();
    if (operation != kTakeReward)
        return fail("tasks know no operation {}", operation);

    auto& tasks = session.state<Tasks>();
    const auto [kind, task] = tasks.find(id);
    if (!task)
        return fail("there is no task {}", id);
    if (task->status != Status::Finished)
        return session.send(msg::Refused, Refusal::NotFinished);

    Player& player = session.player();
    task->status = Status::Taken;
    grant(player, task->reward);
    if (kind == Kind::Daily) {
        tasks.points = u16(tasks.points + task->points);
        player.send(msg::ActivePoint, tasks.points);
        openChests(player, tasks);
    }
    // The points have their own push.
    session.send(msg::OperateReply, kind, id, task->status, task->reward.asViews());
}

const Feature kTasks{.handlers = {{msg::Info, sendInfo}, {msg::Operate, operate}}};

} // namespace

void finishDailyTask(Player& player, u32 id)
{
    auto& tasks = player.state<Tasks>();
    auto& daily = tasks.list(Kind::Daily);
    const auto found = std::ranges::find(daily, id, &Task::id);
    if (found == daily.end() || found->status != Status::InProgress)
        return fail("daily task {} is not under way", id);
    found->status = Status::Finished;
    found->count = found->total;
    pushChanged(player, Kind::Daily, {*found});
    tasks.points = u16(tasks.points + found->points);
    player.send(msg::ActivePoint, tasks.points);
    openChests(player, tasks);
}

void finishAchievements(Player& player, std::initializer_list<u32> ids)
{
    auto& achievements = player.state<Tasks>().list(Kind::Achievement);
    std::vector<Task> finished;
    for (const u32 id : ids) {
        const auto found = std::ranges::find(achievements, id, &Task::id);
        if (found == achievements.end() || found->status != Status::InProgress)
            return fail("achievement {} is not under way", id);
        found->status = Status::Finished;
        found->count = found->total;
        finished.push_back(*found);
    }
    pushChanged(player, Kind::Achievement, finished);
}

} // namespace sandbox
