// Daily and week tasks, the activity chests that the daily tasks' points open, and the achievements.

#include "Sandbox/features/commerce/Tasks.h"

#include "Sandbox/features/battle/Campaign.h"
#include "Sandbox/features/social/Friends.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Partners.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <variant>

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

/// What the role has that an achievement follows, read anew whenever it may have changed.
enum class Holding : u8 { Level, Partners, Coins, Friends, FirstChapterStages };

/// The first chapter of the campaign.
constexpr u32 kFirstChapter = 10101;

/// Nothing, for a chest, which its points open, and for the login days, which are counted at the login.
using Follows = std::variant<std::monostate, Deed, Holding>;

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
    Follows follows;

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

void recount(Player& player);

Task task(u32 id, std::string name, std::string description, u32 total, u32 function, std::string icon, Follows follows,
          Reward reward = {}, u32 points = 0)
{
    return {.id = id,
            .name = std::move(name),
            .description = std::move(description),
            .total = total,
            .function = function,
            .icon = "task/" + icon + ".png",
            .reward = std::move(reward),
            .points = points,
            .follows = follows};
}

/// A daily task pays its activity points as soon as it is finished.
Task daily(u32 id, std::string name, std::string description, u32 total, u32 function, std::string icon, Deed deed,
           u32 points)
{
    return task(id, std::move(name), std::move(description), total, function, std::move(icon), deed, {}, points);
}

u64 held(Player& player, Holding holding)
{
    switch (holding) {
    case Holding::Level: return player.role.level;
    case Holding::Partners: return player.state<Partners>().owned.size();
    case Holding::Coins: return player.role.coin;
    case Holding::Friends: return player.state<Friends>().friends.size();
    case Holding::FirstChapterStages:
        return std::ranges::count_if(stagesOfChapter(kFirstChapter),
                                     [&](u32 stage) { return player.state<Campaign>().starsOf(stage) > 0; });
    }
    return 0;
}

/// What a veteran did before this session: the count of a deed this week or ever, or an achievement whose reward it
/// has taken (its count is read from the role). The day has just begun, so no daily task has moved but by what the
/// other features keep.
struct Past {
    u32 id;
    u32 count = 0;
    bool claimed = false;
};
constexpr Past kVeteransPast[] = {{101, 5},       {501, 1},       {502, 30}, {503, 4},      {504, 5, true},
                                  {301, 0, true}, {303, 0, true}, {304, 12}, {305, 0, true}};

/// A feat is finished only once the feats are open, so that its banner never tells of a window out of reach.
bool mayFinish(Player& player, Kind kind)
{
    constexpr u32 kFeats = 2206;
    const auto feats = tables().find("functions.xml", "functions|page|function", "type", kFeats);
    return kind != Kind::Achievement || !feats || player.role.level >= feats->get<u16>("level");
}

/// The friends who have had energy from the player today.
u32 energyGivenToday(Player& player)
{
    return u32(std::ranges::count(player.state<Friends>().friends, u8{2}, &FriendEntry::givenEnergy));
}

Tasks::Tasks(Player& player)
{
    // Today's login is one of the days.
    list(Kind::Further) = {task(101, "Old friends", "Log in on seven days.", 7, 0, "login", {})};
    list(Kind::Further).front().count = 1;
    list(Kind::Daily) = {
        daily(201, "Into the fray", "Win 5 campaign stages.", 5, kCampaign, "battle", Deed::CampaignWin, 20),
        daily(202, "Arena warm-up", "Challenge the arena twice.", 2, kArena, "arena", Deed::ArenaFight, 20),
        daily(203, "A new face", "Summon a partner once.", 1, kSummons, "summon", Deed::Summon, 10),
        daily(204, "Window shopping", "Buy anything in the shop.", 1, kShop, "shop", Deed::ShopPurchase, 10),
        daily(205, "Good company", "Send energy to 3 friends.", 3, kFriends, "friends", Deed::EnergyGiven, 10),
        daily(206, "Heavy purses", "Fight the coin battle twice.", 2, kCoinBattle, "coin", Deed::CoinBattle, 10),
        daily(207, "Far roads", "Clear 3 expedition stages.", 3, kExpedition, "expedition", Deed::ExpeditionStage, 20),
        daily(208, "Family duty", "Sign in at your family hall.", 1, kFamily, "family", Deed::FamilySignIn, 20),
    };
    list(Kind::Week) = {
        task(501, "Heroic deeds", "Win 3 hard campaign stages.", 3, kHardCampaign, "elite", Deed::HardCampaignWin,
             {.gold = 50, .items = {{30002, 1}}}),
        task(502, "Long march", "Win 30 campaign stages.", 30, kCampaign, "battle", Deed::CampaignWin,
             {.coin = 30000, .items = {{30001, 5}}}),
        task(503, "Many hands", "Summon 10 partners.", 10, kSummons, "summon", Deed::Summon, {.items = {{30003, 2}}}),
        task(504, "Tinkerer", "Compose 5 times.", 5, kCompose, "compose", Deed::Compose, {.coin = 10000}),
    };
    list(Kind::Achievement) = {
        task(301, "First steps", "Reach level 10.", 10, 0, "feat", Holding::Level, {.gold = 20}),
        task(302, "Collector", "Gather 20 partners.", 20, 0, "partner", Holding::Partners, {.gold = 50}),
        task(303, "Conqueror", "Clear the first chapter.", u32(stagesOfChapter(kFirstChapter).size()), 0, "battle",
             Holding::FirstChapterStages, {.gold = 30}),
        task(304, "Arena master", "Win 50 arena fights.", 50, 0, "arena", Deed::ArenaWin, {.gold = 80}),
        task(305, "Rich beyond words", "Own a million coins.", 1000000, 0, "coin", Holding::Coins, {.gold = 40}),
        task(306, "Wayfarer", "Finish the expedition once.", 1, 0, "expedition", Deed::ExpeditionEnd,
             {.items = {{30002, 1}}}),
        task(307, "Friendly", "Make 10 friends.", 10, 0, "friends", Holding::Friends, {.gold = 20}),
    };

    for (int kind = 1; kind <= 5; ++kind) {
        for (Task& each : list(Kind(kind))) {
            const auto past = std::ranges::find(kVeteransPast, each.id, &Past::id);
            const bool known = player.isVeteran() && past != std::end(kVeteransPast);
            if (const auto* holding = std::get_if<Holding>(&each.follows))
                each.count = u32(std::min<u64>(held(player, *holding), each.total));
            else if (each.follows == Follows{Deed::EnergyGiven})
                each.count = std::min(energyGivenToday(player), each.total);
            else if (known)
                each.count = past->count;
            if (each.count >= each.total && mayFinish(player, Kind(kind)))
                each.status = known && past->claimed ? Status::Taken : Status::Finished;
        }
    }

    for (const Task& each : list(Kind::Daily))
        points = u16(points + (each.status == Status::InProgress ? 0 : each.points));
    const u32 thresholds[] = {30, 60, 90, 120};
    const Reward chests[] = {{.coin = 5000},
                             {.coin = 10000, .items = {{30101, 2}}},
                             {.gold = 20, .items = {{30001, 2}}},
                             {.gold = 50, .items = {{30003, 1}}}};
    for (std::size_t box = 0; box < 4; ++box) {
        Task chest = task(u32(401 + box), "Chest", fmt::format("{} pts", thresholds[box]), thresholds[box], 0, "coin",
                          {}, chests[box]);
        chest.status = points >= chest.total ? Status::Finished : Status::InProgress;
        list(Kind::Box).push_back(chest);
    }

    player.follow([](Player& follower) { recount(follower); });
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

/// Moves on the tasks under way to the counts that `reach` gives them (none: not this one), and tells the client
/// of those that moved, list by list. The daily tasks that this finishes add their points.
void update(Player& player, const std::function<std::optional<u64>(const Task&)>& reach)
{
    auto& tasks = player.state<Tasks>();
    u16 points = tasks.points;
    for (int kind = 1; kind <= 5; ++kind) {
        std::vector<Task> moved;
        for (Task& each : tasks.list(Kind(kind))) {
            const std::optional<u64> count = each.status == Status::InProgress ? reach(each) : std::nullopt;
            if (!count)
                continue;
            const auto reached = u32(std::min<u64>(*count, each.total));
            const bool finishes = reached == each.total && mayFinish(player, Kind(kind));
            if (reached == each.count && !finishes)
                continue;
            each.count = reached;
            if (finishes) {
                each.status = Status::Finished;
                if (Kind(kind) == Kind::Daily)
                    points = u16(points + each.points);
            }
            moved.push_back(each);
        }
        if (!moved.empty())
            pushChanged(player, Kind(kind), moved);
    }
    if (points != tasks.points) {
        player.send(msg::ActivePoint, tasks.points = points);
        openChests(player, tasks);
    }
}

/// The count of a task as it stands: what the role holds, for one that follows a holding; none for one that follows
/// nothing.
std::optional<u64> currentCount(Player& player, const Task& task)
{
    if (const auto* holding = std::get_if<Holding>(&task.follows))
        return held(player, *holding);
    return std::holds_alternative<Deed>(task.follows) ? std::optional<u64>(task.count) : std::nullopt;
}

void recount(Player& player)
{
    update(player, [&](const Task& task) { return currentCount(player, task); });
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
    if (kind == Kind::Daily)
        return fail("daily task {} pays its points as it is finished", id);
    if (task->status != Status::Finished)
        return session.send(msg::Refused, Refusal::NotFinished);

    task->status = Status::Taken;
    grant(session.player(), task->reward);
    session.send(msg::OperateReply, kind, id, task->status, task->reward.asViews());
}

void setUp(Player& player)
{
    player.state<Tasks>();
}

/// Brings a task of these ids to its end; a sandbox error for one that is not under way.
void finish(Player& player, Kind kind, std::initializer_list<u32> ids)
{
    for (const u32 id : ids) {
        const auto [found, task] = player.state<Tasks>().find(id);
        if (found != kind || !task || task->status != Status::InProgress)
            return fail("task {} is not under way", id);
    }
    update(player, [&](const Task& task) -> std::optional<u64> {
        if (std::ranges::find(ids, task.id) != ids.end())
            return task.total;
        return std::nullopt;
    });
}

// After every other feature, so that the counts start from what they have set up.
const Feature kTasks{.start = setUp, .order = 100, .handlers = {{msg::Info, sendInfo}, {msg::Operate, operate}}};

} // namespace

void count(Player& player, Deed deed, u32 times)
{
    update(player, [&](const Task& task) -> std::optional<u64> {
        if (task.follows == Follows{deed} ||
            (deed == Deed::HardCampaignWin && task.follows == Follows{Deed::CampaignWin}))
            return u64{task.count} + times;
        return currentCount(player, task);
    });
}

void finishDailyTask(Player& player, u32 id)
{
    finish(player, Kind::Daily, {id});
}

void finishAchievements(Player& player, std::initializer_list<u32> ids)
{
    finish(player, Kind::Achievement, ids);
}

} // namespace sandbox
