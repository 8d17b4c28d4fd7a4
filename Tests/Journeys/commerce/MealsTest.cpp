/*
 * Checks which meals the dinner window offers at a given time of day and what taking one does.
 * Each test first places the meals or the clocks, since the state of a meal follows from where the
 * present moment lies against its start and end. The window then shows the meal as missed, open,
 * eaten or still to come, and a setting is stored for the open one.
 */
#include "Sandbox/features/commerce/Meals.h"

#include "Engine/loop/Clock.h"
#include "Engine/services/Settings.h"
#include "Game/commerce/dinner/QOR_DinnerLayerMain.h"
#include "Game/commerce/dinner/QOR_FunctionDinner.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::Not;

constexpr sandbox::u32 kHour = 3600;

/// The meal opens an hour before the stage's clock and closes an hour after it; the ones before it are past.
PilotOptions mealTime(std::size_t open)
{
    return {.adjust = [=](sandbox::Player& p) {
        auto& meals = p.state<sandbox::Meals>().meals;
        const sandbox::u32 now = p.world().now();
        // With open = 1, lunch starts 3 hours ago and ends 1 hour ago, while dinner started 1 hour
        // ago and ends in 1 hour. Meals after the open one keep their own times.
        for (std::size_t meal = 0; meal <= open; ++meal) {
            meals[meal].start = now - kHour * sandbox::u32(2 * (open - meal) + 1);
            meals[meal].end = meals[meal].start + 2 * kHour;
        }
        // Low enough that the energy gained shows in full: the lunch below lifts it from 40 to
        // 100.
        p.role.energy.value = 40;
    }};
}

TEST(Meals, AMealIsTakenOnceWhileItsWindowIsOpen)
{
    Pilot player(Start::Veteran, mealTime(0));
    player.open(FunctionType::Dinner);
    player.expectText("Lunch 9:00 - 11:00");
    player.expectText("Eat");
    EXPECT_TRUE(engine::settings::getBool(dinner::kOpenKeys[0]));
    player.shot("meals_lunch");

    player.tap("onNoonClick");
    player.expectText("Delicious! At least 30 energy restored.");
    player.expectText("Eaten");
    EXPECT_EQ(instance<QOR_RoleData>().getEnergy(), 100);
    EXPECT_FALSE(player.canTap("onNoonClick")) << "a meal that has been taken has a disabled button";
    player.shot("meals_eaten");
}

TEST(Meals, InTheEveningLunchIsMissedAndDinnerOpen)
{
    Pilot player(Start::Veteran, mealTime(1));
    player.open(FunctionType::Dinner);
    player.expectText("Missed");
    player.expectText("Eat");
    EXPECT_TRUE(engine::settings::getBool(dinner::kOpenKeys[1]));
    player.shot("meals_dinner");
    // The refusal replaces one reply only and the sandbox has not recorded the meal, so the second
    // tap is answered normally and the meal is eaten.
    player.sandbox().replyNext(dinner::msg::Take, dinner::msg::TakeReply, u8{3});
    player.tap("onEveningClick");
    player.expectText(getMsg(dinner::text::AlreadyTaken));
    player.tap("onEveningClick");
    player.expectText("Eaten");
}

TEST(Meals, OutsideTheWindowsNothingCanBeTaken)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Dinner);
    player.expectText("Lunch 12:00 - 14:00");
    // Contains compares whole strings, so a label such as "Eaten" would not count as "Eat" here.
    EXPECT_THAT(player.texts(), Not(Contains("Eat")));
    EXPECT_THAT(player.texts(), Contains("Not yet"));
    player.shot("meals_closed");
}

TEST(Meals, MealsOfAnotherDayAreAskedForOnceAndNotAgainWhenTheyComeTheSame)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     for (auto& meal : p.state<sandbox::Meals>().meals) {
                         // Start and end move back by the same 86400 seconds, so each meal keeps
                         // its length and lies one day earlier.
                         meal.start -= 86400;
                         meal.end -= 86400;
                     }
                 }});
    // Taken before the window opens, because requests sent during the login must not count;
    // opening may add just one.
    const auto before = player.sandbox().requests(dinner::msg::List).size();
    player.open(FunctionType::Dinner);
    player.expectText("Wait");
    player.wait(3);
    EXPECT_EQ(player.sandbox().requests(dinner::msg::List).size(), before + 1);
}

// A machine that keeps UTC, at 18:05: the meals lie in that day, the past ones over, the current one served.
TEST(Meals, TheDayIsThePlayersOwnWhateverTheirZone)
{
    // The result is 18:05 UTC, so kStartTime itself lies at 02:00 UTC.
    constexpr sandbox::u32 kEvening = Stage::kStartTime + 16 * kHour + 5 * 60;
    Pilot player(Start::Veteran, {.prepare = [](Pilot& pilot) {
                     // The game's clock and the sandbox's must show the same moment, or the two
                     // would disagree about which meal is open.
                     engine::clock::simulate(kEvening);
                     pilot.sandbox().setTime(kEvening);
                     pilot.sandbox().adjustWorld([](sandbox::World& world) { world.setUtcOffset(0); });
                 }});
    player.open(FunctionType::Dinner);
    for (const char* shown :
         {"Lunch 12:00 - 14:00", "Dinner 18:00 - 20:00", "Night meal 21:00 - 23:00", "Missed", "Eat", "Not yet"})
        player.expectText(shown);
    EXPECT_TRUE(engine::settings::getBool(dinner::kOpenKeys[1]));
    player.shot("meals_utc_evening");
}

} // namespace
