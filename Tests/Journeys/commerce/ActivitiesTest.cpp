/*
 * Checks how the client lists timed activities, fetches their details, claims from them and drops
 * them when they end. The sandbox's list is altered before the start or during play, a push or the
 * clock makes the client notice, and the tests compare the window with what QOR_FunctionActivity
 * holds. Many checks count requests, because asking the server too often would not show on the
 * screen. Each test, and each case in the table of entry kinds, starts its own Pilot, so no claim
 * or setting is meant to carry over.
 */
#include "Sandbox/features/commerce/Activities.h"

#include "Engine/loop/Clock.h"
#include "Engine/services/Settings.h"
#include "Game/commerce/activity/QOR_ActivityLayerMain.h"
#include "Game/commerce/activity/QOR_FunctionActivity.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/text/Texts.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

QOR_FunctionActivity& activities()
{
    return *findFunction<QOR_FunctionActivity>();
}

TEST(Activities, TheStripOffersEveryKindAndAClaimPaysOnce)
{
    Pilot player(Start::Veteran);
    // The red point is kept as a setting and mirrored by the function object, so both are checked
    // before and after the entrance is tapped.
    EXPECT_TRUE(engine::settings::getBool(activity::kRedKey));
    EXPECT_TRUE(activities().getShowRedPoint());
    player.open(FunctionType::Home);
    player.tap("onMoreClicked");
    player.shot("home_more_events");
    player.open(FunctionType::Activity);
    EXPECT_FALSE(engine::settings::getBool(activity::kRedKey)) << "the tap on the entrance clears its red point";
    EXPECT_FALSE(activities().getShowRedPoint());
    player.expectText("The summer festival is here! Play every day for gold and prizes.");
    player.expectText("No end date");
    EXPECT_EQ(activities().getActivities().size(), 10u);
    EXPECT_EQ(activities().queryActivityByID(1)->getDraws().size(), 1u);
    player.shot("activities");

    player.tap("onClickCollect");
    player.window<QOR_LayerIconRewardMore>();
    player.shot("activities_claimed");
    player.tapText("OK");
    // The one claim of this activity is used up, which also has to shut the button.
    player.expectText("0/1");
    EXPECT_FALSE(player.canTap("onClickCollect")) << "nothing is left to claim";

    // The milestones of paying, whose details came with the notice.
    player.tap("onEventClick", {.tag = 2});
    player.expectText("Gold recharged: ");
    player.shot("activities_total_pay");
    // Opening the second activity sent no request, since its details were already there.
    EXPECT_TRUE(player.sandbox().requests(activity::msg::Detail).empty());
}

TEST(Activities, ADetailThatTheNoticeLackedIsFetchedOnceAndShownWhole)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Activity);
    player.tap("onEventClick", {.tag = 3});
    player.expectText("Every piece of gold spent counts.");
    // The text stops within the minutes on purpose: anything from 23:50 to 23:59 fits, so the time
    // spent on getting here does not matter.
    player.expectText("Ends in 6d 23:5");
    player.expectText("Gold spent: ");
    player.shot("activities_total_consume");
    // Leaves the activity and comes back to it, which must not fetch the detail a second time.
    player.tap("onEventClick", {.tag = 2});
    player.tap("onEventClick", {.tag = 3});
    // The request is the id in two bytes, high byte first. It is checked before the next
    // activities are opened, as those may send requests of their own.
    EXPECT_THAT(player.sandbox().requests(activity::msg::Detail), ElementsAre(Bytes{0, 3}));

    player.tap("onEventClick", {.tag = 4});
    player.expectText("Days with a recharge: ");
    player.shot("activities_pay_days");
    player.tap("onEventClick", {.tag = 5});
    player.expectText("3 Evolution Stones for a Star Stone");
    player.shot("activities_exchange");
}

TEST(Activities, AnExchangeTakesItsCostAndTheRefusalShowsItsText)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Activity);
    player.tap("onEventClick", {.tag = 5});
    player.expectText("5/5");
    // The script must be in place before the tap. Result 2 stands for any refusal here: the client
    // answers it with the text for a failed claim.
    player.sandbox().replyNext(activity::msg::Claim, activity::msg::ClaimReply, u8{2});
    player.tap("onClickCollect");
    player.expectText(getMsg(activity::text::ClaimFailed));
}

TEST(Activities, EachKindOfEntryDecidesItsCollectButton)
{
    // One row of the table: the keys put in the bag, the activity to open, and what its entry must
    // then show.
    struct Case {
        sandbox::u32 keys;
        int activity;
        const char* name;
        std::string claims;
        bool collectable;
    };
    // An exchange that needs more keys than the bag holds stays shut; a gift without a limit says so.
    for (const Case& entry :
         {Case{1, 6, "Fox Den", "3/3", false}, Case{15, 6, "Fox Den", "3/3", true},
          Case{1, 7, "Daily Gift", "1/1", true}, Case{1, 9, "Gold Back", getMsg(activity::text::Unlimited), true}}) {
        SCOPED_TRACE(testing::Message() << "activity " << entry.activity << " with " << entry.keys << " keys");
        // The bag has to be set before the client starts, so each case needs a new Pilot.
        Pilot player(Start::Veteran, {.adjust = [&](sandbox::Player& p) {
                         auto& items = p.state<sandbox::Items>();
                         // Takes out whatever the veteran owns before adding, so the bag holds
                         // exactly the number in the table.
                         const auto owned = items.count(sandbox::item_id::SummoningKey);
                         (void)items.consume(sandbox::item_id::SummoningKey, owned);
                         items.add(sandbox::item_id::SummoningKey, entry.keys);
                     }});
        player.open(FunctionType::Activity);
        // The strip is longer than the window, so the entry is brought into view before it is
        // tapped.
        player.scrollTo(entry.name);
        player.tap("onEventClick", {.tag = entry.activity});
        player.expectText(entry.claims);
        EXPECT_EQ(player.canTap("onClickCollect"), entry.collectable);
        // Both numbers are needed in the name: activity 6 is pictured with 1 and with 15 keys.
        player.shot("activities_kind_" + std::to_string(entry.activity) + "_" + std::to_string(entry.keys));
    }
}

TEST(Activities, APushRebuildsTheStripAndAnEndedActivityCloses)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     auto& list = p.state<sandbox::Activities>().list;
                     // The last activity gets five seconds to live and is then moved to the front,
                     // with the others keeping their order: A B C D becomes D A B C. Being first,
                     // it is the one shown when the window opens.
                     list.back().end = p.world().now() + 5;
                     std::rotate(list.begin(), list.end() - 1, list.end());
                 }});
    player.open(FunctionType::Activity);
    player.expectText("Quick, it is nearly over!");
    player.shot("activities_ending");
    // No push is sent here. The client itself must notice the end and go on to the next activity.
    player.waitForText("The summer festival is here!", 10);
    EXPECT_EQ(activities().getActivities().size(), 9u);

    // Keeps the first four, one of which is the activity that has just ended, so three remain to
    // be listed. The sandbox's list changes silently; the push below is what tells the client.
    player.sandbox().adjust([](sandbox::Player& p) { p.state<sandbox::Activities>().list.resize(4); });
    player.push(activity::msg::ListChanged);
    player.settle();
    EXPECT_EQ(activities().getActivities().size(), 3u) << "the ended one is no longer listed";
    EXPECT_THAT(player.texts(), Not(Contains("Stone Trader")));
    player.shot("activities_rebuilt");
}

TEST(Activities, TheServerSaysSoWhenAnActivityEnds)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Activity);
    // Opening the window may have asked for the list already, so only the difference is checked.
    const auto before = player.sandbox().requests(activity::msg::List).size();
    EXPECT_EQ(activities().getActivities().size(), 10u);
    // Jumps the clock beyond the end of the flash sale instead of playing through the time.
    engine::clock::advance(91);
    player.wait(1);
    EXPECT_EQ(player.sandbox().requests(activity::msg::List).size(), before + 1) << "the open window asks again";
    EXPECT_EQ(activities().getActivities().size(), 9u) << "the flash sale has ended";
}

TEST(Activities, DetailsOfUnknownActivitiesAreReadPastAndASecondDetailReplacesTheFirst)
{
    Pilot player(Start::Veteran);
    // Returns a function that writes one detail into a message. It captures by copy because it
    // runs after this call has returned, when the parameters are gone.
    const auto detail = [](u16 id, std::string text, u16 draws) {
        return [=](sandbox::Writer& out) {
            std::vector<sandbox::Writer> entries(draws);
            for (auto& entry : entries)
                entry.put(u16{1}, std::string("Claim"), u16{1}, u16{0}, u16{1}, sandbox::Reward{.coin = 5}.asFull(),
                          u16{0});
            out.put(id, u8{7}, text, entries, u32{0}, u32{0}, u32{0}, u8{1}, u8{0});
        };
    };
    // Lists activity 1 alone but sends two details. The one for the unknown 99 comes first, so the
    // text of activity 1 is right only if the other was read to its very end.
    player.push(10303, u8{1}, u16{0}, u16{0}, u16{1}, u16{1}, std::string("event_gift.png"), std::string("Gift"),
                u16{2}, detail(99, "lost", 1), detail(1, "kept", 1), u16{0});
    player.settle();
    ASSERT_EQ(activities().getActivities().size(), 1u);
    EXPECT_EQ(activities().queryActivityByID(1)->getActivityDesc(), "kept");

    player.push(activity::msg::DetailReply, detail(1, "again", 1));
    player.settle();
    // The second detail brings one entry again. Two entries here would mean that it was added to
    // the first instead of replacing it.
    EXPECT_EQ(activities().queryActivityByID(1)->getDraws().size(), 1u);
}

TEST(Activities, AChangedListIsAskedForOnceUntilItComes)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Activity);
    const auto before = player.sandbox().requests(activity::msg::List).size();
    // While the reply is held back, the open window has a whole second in which it could ask
    // again, and it must not.
    player.sandbox().withholdNext(activity::msg::ListReply);
    player.push(activity::msg::ListChanged);
    player.wait(1);
    EXPECT_EQ(player.sandbox().requests(activity::msg::List).size(), before + 1);
    player.sandbox().sendWithheld();
    player.settle();
    // The wish to refresh is cleared once the list has come.
    EXPECT_FALSE(engine::settings::getBool(activity::kRefreshKey));
}

TEST(Activities, ATapOnTheEntranceWithoutActivitiesSaysSo)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.state<sandbox::Activities>().list.clear(); }});
    player.open(FunctionType::Activity);
    player.expectText(getMsg(activity::text::NothingOn));
    // The tap ends in a message, and no empty window is opened.
    EXPECT_FALSE(player.find<QOR_ActivityLayerMain>());
}

} // namespace
