// The gift centre: rewards for time online today, for the role's level and for days of logging in.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>
#include <map>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { List = 11007, ListReply = 11008, Claim = 11011, ClaimReply = 11012 };
}

enum class Kind : u8 { Online = 1, Level = 2, LoginDays = 3 };
enum class ClaimResult : u8 { Claimed = 0, AlreadyClaimed = 1, NotReached = 2 };

struct Goal {
    // Also serves as the goal's id: a claim names the kind and this number, so it must be unique
    // within its kind.
    u32 need = 0;
    Reward reward;
    bool claimed = false;
};

struct Gifts {
    explicit Gifts(Player& player);

    u32 valueOf(Kind kind, const Player& player, u32 now) const;

    // The map's order is also the order in which the client receives the lists.
    std::map<Kind, std::vector<Goal>> goals;
    /// Online before the present session, and when that began.
    u32 onlineBefore = 0;
    u32 sessionStart = 0;
    u32 loginDays = 1;
};

Gifts::Gifts(Player& player) : sessionStart(player.world().now())
{
    const bool veteran = player.isVeteran();
    // A veteran has played for half an hour today, all but ten seconds.
    onlineBefore = veteran ? 1790 : 0;
    loginDays = veteran ? 5 : 1;

    // The goal of 1800 seconds gives 18000 coins and 3 items.
    for (const u32 seconds : {600u, 1800u, 3600u, 7200u})
        goals[Kind::Online].push_back({seconds, {.coin = seconds * 10, .items = {{30101, seconds / 600}}}});
    // With 1790 seconds behind them, a veteran is past the 600 of this first goal.
    goals[Kind::Online][0].claimed = veteran;

    // The division drops the remainder: level 5 gives 1 item, level 20 gives 3.
    for (const u32 level : {5u, 10u, 20u, 30u, 40u, 50u, 60u, 70u})
        goals[Kind::Level].push_back({level, {.gold = level, .items = {{30001, level / 10 + 1}}}});
    // Covers the levels 5, 10, 20 and 30; for a new player the loop does not run at all.
    for (std::size_t goal = 0; goal < 4 && veteran; ++goal)
        goals[Kind::Level][goal].claimed = true;

    for (const u32 day : {1u, 2u, 3u, 4u, 5u, 6u, 7u})
        goals[Kind::LoginDays].push_back(
            {day, day == 7 ? Reward{.partners = {{1050, 1}}} : Reward{.coin = 8000 * day, .items = {{30003, 1}}}});
    goals[Kind::LoginDays][0].claimed = veteran;
    goals[Kind::LoginDays][1].claimed = veteran;
}

u32 Gifts::valueOf(Kind kind, const Player& player, u32 now) const
{
    switch (kind) {
    case Kind::Online: return onlineBefore + (now - sessionStart);
    case Kind::Level: return player.role.level;
    case Kind::LoginDays: return loginDays;
    }
    // Reached only by a kind outside the enum. Both callers pass kinds that are keys of the map,
    // so they do not get here.
    return 0;
}

void sendList(Session& session, Reader&)
{
    const auto& gifts = session.state<Gifts>();
    std::vector<Writer> lists;
    for (const auto& [kind, goals] : gifts.goals) {
        std::vector<Writer> entries;
        for (const Goal& goal : goals)
            entries.emplace_back().put(goal.need, u8{goal.claimed}, goal.reward.asMail());
        lists.emplace_back().put(kind, gifts.valueOf(kind, session.player(), session.now()), entries);
    }
    session.send(msg::ListReply, lists);
}

bool reached(Kind kind, u32 value, u32 need)
{
    // A login gift belongs to its own day: on day 5 only the goal 5 can be claimed and day 3 has
    // gone by. Online time and level goals stay open once they are passed.
    return kind == Kind::LoginDays ? value == need : value >= need;
}

void claim(Session& session, Reader& request)
{
    const auto kind = request.get<Kind>();
    const auto need = request.get<u32>();
    auto& gifts = session.state<Gifts>();
    // The kind comes from the client, so it is looked up with find; indexing the map would add an
    // empty list for an unknown kind, and sendList would then send it.
    const auto list = gifts.goals.find(kind);
    if (list == gifts.goals.end())
        return fail("the gift centre has no goals of kind {}", u8(kind));
    const auto goal = std::ranges::find(list->second, need, &Goal::need);
    if (goal == list->second.end())
        return fail("the gift centre has no goal {} of kind {}", need, u8(kind));

    // Comes before the test for reaching the goal, so that a login gift taken on an earlier day is
    // reported as claimed and not as out of reach.
    if (goal->claimed)
        return session.send(msg::ClaimReply, kind, need, ClaimResult::AlreadyClaimed);
    if (!reached(kind, gifts.valueOf(kind, session.player(), session.now()), need))
        return session.send(msg::ClaimReply, kind, need, ClaimResult::NotReached);
    goal->claimed = true;
    grant(session.player(), goal->reward);
    session.send(msg::ClaimReply, kind, need, ClaimResult::Claimed);
}

const Feature kGiftCentre{.handlers = {{msg::List, sendList}, {msg::Claim, claim}}};

} // namespace
} // namespace sandbox
