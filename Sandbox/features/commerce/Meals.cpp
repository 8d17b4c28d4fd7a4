// Meals: free energy at noon, in the evening and at night, once each while its window is open.

#include "Sandbox/features/commerce/Meals.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/World.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Take = 10126, TakeReply = 10127, List = 11943, ListReply = 11944 };
}

enum class Result : u8 { Taken = 1, NotOpen = 2, AlreadyTaken = 3 };

constexpr u32 kHour = 3600;
// Sent with each meal in the list; take() gives the meal's own energy, not this.
constexpr u8 kLeastEnergy = 30;

void sendMeals(Session& session, Reader&)
{
    std::vector<Writer> meals;
    // The state says whether the meal was eaten, not whether its window is open now: a meal still
    // ahead goes out as Open too, with its start and end beside it.
    for (const auto& meal : session.state<Meals>().meals)
        meals.push_back(Writer().put(meal.start, meal.end, meal.energy, meal.state, kLeastEnergy, u8{0}, u8{0}));
    session.send(msg::ListReply, meals);
}

void take(Session& session, Reader& request)
{
    // The byte is passed over because the clock, not the client, picks the meal.
    request.skip<u8>();
    const u32 now = session.now();
    for (auto& meal : session.state<Meals>().meals) {
        // The start belongs to the window and the end does not: the noon meal can be had at
        // 12:00:00 but no longer at 14:00:00. The windows do not overlap, so the first one that
        // fits settles the answer.
        if (now < meal.start || now >= meal.end)
            continue;
        if (meal.state == Meals::State::Taken)
            return session.send(msg::TakeReply, Result::AlreadyTaken);
        // The loop holds the meal by reference, so this mark stays in the player's state and
        // refuses a second meal in the same window.
        meal.state = Meals::State::Taken;
        session.player().restore(Stamina::Energy, meal.energy);
        return session.send(msg::TakeReply, Result::Taken);
    }
    session.send(msg::TakeReply, Result::NotOpen);
}

const Feature kMeals{.handlers = {{msg::Take, take}, {msg::List, sendMeals}}};

} // namespace

Meals::Meals(Player& player)
{
    const u32 midnight = player.world().startOfDay(player.world().now());
    // Whole hours after midnight, one pair per entry of Meals::meals. The loop below runs over the
    // meals and indexes this table, so both must have the same length. The evening meal, for one,
    // starts at midnight + 18 * 3600 seconds.
    constexpr std::array<std::pair<u32, u32>, 3> kHours{{{12, 14}, {18, 20}, {21, 23}}};
    for (std::size_t index = 0; index < meals.size(); ++index) {
        meals[index].start = midnight + kHours[index].first * kHour;
        meals[index].end = midnight + kHours[index].second * kHour;
    }
}

} // namespace sandbox
