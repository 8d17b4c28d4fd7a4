// The login reward: one prize for each day of the event on which the player comes.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Reward.h"
#include "Sandbox/world/World.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Days = 11969, DaysReply = 11970, Claim = 11972, ClaimReply = 11973 };
}

enum class ClaimResult : u8 { Claimed = 1, NothingToClaim = 2 };
enum class DayState : u8 { NotYet = 0, Claimable = 1, Claimed = 2 };

constexpr u32 kDay = 86400;

struct Day {
    u8 number;
    DayState state;
    Reward reward;
};

struct LoginReward {
    // The week is laid around the moment this state is made: it began two days before and ends
    // five days after, which puts the player on day 3. That is why day 1 starts out as claimed,
    // days 2 and 3 as claimable and the others as not yet reached.
    explicit LoginReward(Player& player) : begin(player.world().now() - 2 * kDay), end(player.world().now() + 5 * kDay)
    {
        using enum DayState;
        days = {
            {1, Claimed, Reward{.coin = 10000}},
            {2, Claimable, Reward{.items = {{item_id::Apple, 5}}}},
            {3, Claimable, Reward{.gold = 50, .items = {{item_id::HoneyPot, 2}}}},
            {4, NotYet, Reward{.items = {{item_id::EvolutionStone, 2}}}},
            {5, NotYet, Reward{.coin = 50000, .gold = 100}},
            {6, NotYet, Reward{.items = {{item_id::SummoningKey, 2}}}},
            {7, NotYet, Reward{.gold = 200, .items = {{30002, 1}}, .partners = {{4040, 1}}}},
        };
    }

    u32 begin;
    u32 end;
    // Kept in order of the day numbers, because claim() takes the first claimable entry it meets.
    std::vector<Day> days;
};

void sendDays(Session& session, Reader&)
{
    const auto& event = session.state<LoginReward>();
    std::vector<Writer> days;
    for (const Day& day : event.days)
        days.push_back(Writer().put(day.number, day.state, day.reward.asFull()));
    session.send(msg::DaysReply, event.begin, event.end, days);
}

// The request names no day, so the earliest claimable one is paid. With the starting states, the
// first claim brings the five apples of day 2, the second the gold and honey pots of day 3, and a
// third gets NothingToClaim.
void claim(Session& session, Reader&)
{
    auto& event = session.state<LoginReward>();
    const auto day = std::ranges::find(event.days, DayState::Claimable, &Day::state);
    // The end itself no longer counts as part of the event. This test also guards the use of day
    // below, which must not point past the last entry.
    if (day == event.days.end() || session.now() >= event.end)
        return session.send(msg::ClaimReply, ClaimResult::NothingToClaim);
    day->state = DayState::Claimed;
    grant(session.player(), day->reward);
    session.send(msg::ClaimReply, ClaimResult::Claimed);
}

const Feature kLoginReward{.handlers = {{msg::Days, sendDays}, {msg::Claim, claim}}};

} // namespace
} // namespace sandbox
