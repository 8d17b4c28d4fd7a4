/*
 * Plays four timed activities from the home screen: golden eggs, the fortune cat, the growth fund
 * and the login reward. Each test opens its window, acts once with the sandbox's usual answer and,
 * in most, again with a scripted refusal, and compares the message shown with the state the client
 * keeps. Activities that are not yet open are started by moving their begin time back, and others
 * are closed so that their icons leave room. Animations run on the clock, so the waits between
 * taps are part of each scenario.
 */
#include "Game/commerce/egg/QOR_FunctionActivityEgg.h"
#include "Game/commerce/egg/QOR_LayeEggActivity.h"
#include "Game/commerce/fortune/QOR_ActivityFortuneCatMain.h"
#include "Game/commerce/fortune/QOR_FunctionActivityFortuneCat.h"
#include "Game/commerce/fund/QOR_FunctionActivityFund.h"
#include "Game/commerce/fund/QOR_LayeFundActivity.h"
#include "Game/commerce/login/QOR_ActivityLoginMain.h"
#include "Game/commerce/login/QOR_FunctionActivityLogin.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Sandbox/features/commerce/Eggs.h"
#include "Sandbox/features/commerce/FortuneCat.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The eggs and the cat open tomorrow in the sandbox; these journeys open them now.
void openEggs(sandbox::Player& p)
{
    // An hour back puts the start safely in the past; the end stays as the sandbox has it.
    p.state<sandbox::Eggs>().begin = p.world().now() - 3600;
}

void openCat(sandbox::Player& p)
{
    p.state<sandbox::FortuneCat>().begin = p.world().now() - 3600;
}

/// The home screen's row of events has four places beside the partner card; the level rush and the recharge ranking,
/// which come before these in it, are closed so that these have a place.
void makeRoom(Pilot& player, bool closeLoginReward = false)
{
    player.sandbox().replyNext(11966, 11967, u32{0}, u32{0});
    player.sandbox().replyNext(11974, 11975, u32{0}, u32{0}, u16{0});
    // The tests of the eggs ask for this too, which frees one more place in the row.
    if (closeLoginReward)
        player.sandbox().replyNext(login::msg::Days, login::msg::DaysReply, u32{0}, u32{0});
}

TEST(GoldenEggs, ASmashShowsItsPrizeAndTakesAHammer)
{
    Pilot player(Start::Veteran, {.adjust =
                                      [](sandbox::Player& p) {
                                          openEggs(p);
                                          // Fixes the prize, so that the result can be compared
                                          // with 30 below.
                                          p.state<sandbox::Eggs>().nextPrize = 30;
                                      },
                                  .prepare = [](Pilot& p) { makeRoom(p, true); }});
    player.open(FunctionType::Home);
    player.shot("home_activities");
    player.open(FunctionType::ActivityEgg);
    player.window<QOR_LayeEggActivity>();
    player.expectText("3");
    player.shot("eggs");

    player.tap("onBuyOneClicked");
    // Long enough for the smash to be under way and short enough for the prize not to be out yet.
    player.wait(0.5f);
    player.shotNow("eggs_smashing");
    player.waitForText("Wanderer found the great prize!", 5);
    player.wait(2);
    player.shot("eggs_prize");
    const auto& eggs = findFunction<QOR_FunctionActivityEgg>()->getEggData();
    // One of the three hammers shown at the start is gone.
    EXPECT_EQ(eggs.getHammers(), 2);
    EXPECT_EQ(eggs.getOneEgg(), 30);

    player.tap("onBuyOneClicked");
    // Still the one request from before: the client itself ignores a tap on a broken egg.
    EXPECT_EQ(player.sandbox().requests(egg::msg::Smash).size(), 1u) << "a broken egg takes no hammer";

    player.sandbox().replyNext(egg::msg::Smash, egg::msg::SmashReply, u8{1});
    // Takes another egg, because the broken one would send no request and the scripted reply would
    // never be used.
    player.tap("onBuyTwoClicked");
    player.expectText(getMsg(egg::text::Closed));
}

TEST(GoldenEggs, WithoutHammersNothingIsSentAndTheIconGoesAtTheEnd)
{
    Pilot player(Start::Veteran, {.adjust =
                                      [](sandbox::Player& p) {
                                          openEggs(p);
                                          auto& eggs = p.state<sandbox::Eggs>();
                                          eggs.hammers = 0;
                                          // The activity ends forty seconds from now. The wait of
                                          // up to 45 seconds below has to outlast it.
                                          eggs.end = p.world().now() + 40;
                                      },
                                  .prepare = [](Pilot& p) { makeRoom(p, true); }});
    player.open(FunctionType::ActivityEgg);
    player.tap("onBuyTwoClicked");
    player.expectText(getMsg(egg::text::NoHammer));
    // The client checks the hammers itself, so the refusal is shown without asking the sandbox.
    EXPECT_TRUE(player.sandbox().requests(egg::msg::Smash).empty());
    player.tap("onCloseClick");
    EXPECT_TRUE(player.waitUntil([] { return !findFunction<QOR_FunctionActivityEgg>()->getIsOpened(); }, 45));
    // Gives the row of icons time to follow after the activity has closed.
    player.wait(1.5f);
    EXPECT_FALSE(player.canTap("onEntranceClicked", {.tag = int(FunctionType::ActivityEgg)}));
}

TEST(FortuneCat, TheDrumRollsIntoTheAmountWon)
{
    EXPECT_THAT(QOR_ActivityFortuneCatMain::rollDistances(0, 123), ElementsAre(3, 2, 1, 0, 0, 0));
    // Distances run from the ones digit upwards, and each drum only turns forward: from 4 to 2
    // takes (2 - 4 + 10) % 10 = 8 steps, from 5 to 1 takes 6, and the leading 9 needs one step to
    // reach 0.
    EXPECT_THAT(QOR_ActivityFortuneCatMain::rollDistances(987654, 12), ElementsAre(8, 6, 4, 3, 2, 1));

    Pilot player(Start::Veteran, {.adjust = openCat, .prepare = [](Pilot& p) { makeRoom(p); }});
    player.open(FunctionType::ActivityFortuneCat);
    player.window<QOR_ActivityFortuneCatMain>();
    player.expectText("888");
    player.shot("fortune_cat");
    player.tap("onBtnConfirm");
    player.wait(2);
    player.shotNow("fortune_cat_rolling");
    // Tapped while the drum still turns. It brings a message but no second draw, as the count of
    // requests confirms below.
    player.tap("onBtnConfirm");
    player.expectText(getMsg(fortune::text::StillRolling));
    // The amount is already known to the client while the drum rolls; the text that names it
    // appears when the drum stops.
    const u32 won = findFunction<QOR_FunctionActivityFortuneCat>()->getGoldGet();
    player.waitForText(fillMsg(fortune::text::Won, won), 8);
    player.shot("fortune_cat_won");
    EXPECT_EQ(player.sandbox().requests(fortune::msg::Draw).size(), 1u);

    // Leaves the drum time to come to rest, so that the next tap sends a draw and meets the
    // scripted refusal.
    player.wait(2);
    player.sandbox().replyNext(fortune::msg::Draw, fortune::msg::DrawReply, u8{2});
    player.tap("onBtnConfirm");
    player.expectText(getMsg(fortune::text::NoDrawsLeft));
}

TEST(FortuneCat, TooLittleGoldAsksForARecharge)
{
    Pilot player(Start::Veteran, {.adjust =
                                      [](sandbox::Player& p) {
                                          openCat(p);
                                          p.role.gold = 0;
                                          // Ordinary gold is gone and 99 bonus gold is too little,
                                          // so the client turns the draw down before any request
                                          // is sent.
                                          p.role.goldBonus = 99;
                                      },
                                  .prepare = [](Pilot& p) { makeRoom(p); }});
    player.open(FunctionType::ActivityFortuneCat);
    player.tap("onBtnConfirm");
    player.expectText(getMsg(fortune::text::PoorText));
    EXPECT_TRUE(player.sandbox().requests(fortune::msg::Draw).empty());
}

TEST(GrowthFund, BuyingItMakesTheTiersClaimable)
{
    Pilot player(Start::Veteran, {.prepare = [](Pilot& p) { makeRoom(p); }});
    player.open(FunctionType::ActivityFund);
    player.window<QOR_LayeFundActivity>();
    player.expectText("Level 30: 800 gold");
    player.shot("fund");
    player.tap("onBuyClicked");
    player.expectText(getMsg(fund::text::Bought));
    EXPECT_TRUE(findFunction<QOR_FunctionActivityFund>()->checkRewardAvailable());

    player.tap("onSelectClicked", {.row = "Level 30: 800 gold"});
    player.expectText(getMsg(fund::text::Claimed));
    // The tiers are counted from zero, and the row for level 30 is the third.
    EXPECT_EQ(findFunction<QOR_FunctionActivityFund>()->getTiers()[2]->getState(), fund::TierState::Claimed);
    player.shot("fund_claimed");
    player.tap("onBuyClicked");
    player.expectText(getMsg(fund::text::AlreadyBought));

    // The message follows the code in the reply: the fund is bought by now, yet code 2 shows the
    // text for one that is not.
    player.sandbox().replyNext(fund::msg::Claim, fund::msg::ClaimReply, u8{2});
    player.tap("onSelectClicked", {.row = "Level 40: 1000 gold"});
    player.expectText(getMsg(fund::text::NotBought));
}

TEST(LoginReward, TheFirstClaimableDayIsClaimed)
{
    Pilot player(Start::Veteran);
    EXPECT_TRUE(findFunction<QOR_FunctionActivityLogin>()->checkOpen()) << "the days are read by a clock that runs";
    player.open(FunctionType::ActivityLogin);
    player.window<QOR_ActivityLoginMain>();
    player.expectText("Day 2");
    player.shot("login_reward");
    player.tap("onBtnConfirm");
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Crisp Apple");
    player.shot("login_reward_claimed");
    // Counted from zero, so days[1] is Day 2. Claiming it leaves days[2] as the next one that the
    // button will claim.
    const auto& days = findFunction<QOR_FunctionActivityLogin>()->getDays();
    EXPECT_EQ(days[1]->getState(), login::DayState::Claimed);
    EXPECT_EQ(days[2]->getState(), login::DayState::Claimable);

    // The reward window lies over the activity and is closed before the button beneath is used
    // again.
    player.tapText("OK");
    player.sandbox().replyNext(login::msg::Claim, login::msg::ClaimReply, u8{2});
    player.tap("onBtnConfirm");
    player.expectText(getMsg(login::text::ClaimFailed));
    // A refused claim must leave the day as it was, so that the player can try again.
    EXPECT_EQ(days[2]->getState(), login::DayState::Claimable);
}

} // namespace
