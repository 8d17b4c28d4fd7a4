/*
 * Walks through the pages of the gift window and compares what it shows with the goal lists that
 * the feature keeps in memory. A claim goes out as a request, its reply marks the goal as taken,
 * and the count and the order of the rows follow from that mark. The tests look up goals by the
 * value they need: seconds online, a level or a number of days.
 */
#include "Game/commerce/gift/QOR_FunctionGift.h"
#include "Game/commerce/gift/QOR_GiftLayerMain.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

using gift::EGiftType;

// Looks the list up anew at each call and dereferences it without a check, so the player must be
// logged in and the feature must exist before it is called.
const QOR_DailyRewrdInfo& goals(EGiftType kind)
{
    return *findFunction<QOR_FunctionGift>()->getInfoByType(kind);
}

TEST(GiftCentre, EachPageListsItsGoalsAndCountsWhatCanBeClaimed)
{
    Pilot player(Start::Veteran);
    EXPECT_NE(QOR_FunctionGift::m_LoginTime, 0u) << "the list came before the clock";
    player.open(FunctionType::Gift);
    player.window<QOR_GiftLayerMain>();
    player.expectText("Gifts for the time that you play today.");
    player.expectText("30m");
    player.shot("gift_online");

    // Levels 5 to 30 are claimed; 40, 50 and 60 wait; 70 is out of reach.
    player.tap("onBtn1Clicked");
    player.expectText("Reach level 70");
    EXPECT_EQ(goals(EGiftType::Level).getEnableCount(), 3);
    player.shot("gift_level");

    // Days 3 and 4 passed unclaimed and can no longer be had; day 5 is today.
    player.tap("onBtn0Clicked");
    player.expectText("5 day(s)");
    EXPECT_EQ(goals(EGiftType::LoginDays).getEnableCount(), 1);
    // The mark for a claimed goal is also set on a day that was missed, so getIsGet() alone does
    // not prove that the player received anything.
    EXPECT_TRUE(goals(EGiftType::LoginDays).getRewardByNeedValue(3)->getIsGet());
    EXPECT_FALSE(goals(EGiftType::LoginDays).getRewardByNeedValue(6)->getEnable());
    player.shot("gift_login_days");
}

TEST(GiftCentre, TimeOnlineMakesAGoalClaimableWithoutAskingAgain)
{
    Pilot player(Start::Veteran);
    const QOR_DailyRewrd& halfHour = *goals(EGiftType::Online).getRewardByNeedValue(1800);
    EXPECT_FALSE(halfHour.getEnable());
    // The player starts a little short of 1800 seconds online and passes that mark during this
    // wait.
    player.wait(12);
    EXPECT_TRUE(halfHour.getEnable());
    player.shot("gift_entrance_marked");
    // Still the one request for the lists, so the goal became claimable by the game's own count of
    // the time.
    EXPECT_EQ(player.sandbox().requests(11007).size(), 1u);

    player.open(FunctionType::Gift);
    player.tap("onCommitClicked", {.row = "30m"});
    player.window<QOR_LayerIconRewardMore>();
    player.shot("gift_claimed");
    // Without a row this tap goes to the reward window, whose button has the same handler name as
    // the claim buttons in the list.
    player.tap("onCommitClicked");
    EXPECT_TRUE(halfHour.getIsGet());
    EXPECT_FALSE(player.canTap("onCommitClicked", {.row = "30m"}));
    player.expectText("Gifts for the time that you play today.");
    player.tap("onCloseClick");
    EXPECT_EQ(player.sandbox().requests(11007).size(), 2u) << "closing asks for the lists again";
}

TEST(GiftCentre, ClaimingTheLastOnlineGoalLeavesTheLevelPage)
{
    Pilot player(Start::Veteran);
    // As if the longer goals had been claimed before.
    for (const u32 seconds : {3600u, 7200u})
        findFunction<QOR_FunctionGift>()
            ->getInfoByType(EGiftType::Online)
            ->getRewardByNeedValue(seconds)
            ->setIsGet(true);
    // Lets the half-hour goal become claimable; with the two longer ones marked as taken, it is
    // the last one open on its page.
    player.wait(12);
    player.open(FunctionType::Gift);
    player.tap("onCommitClicked", {.row = "30m"});
    player.tap("onCommitClicked");
    EXPECT_FALSE(player.canTap("onBtn2Clicked"));
    player.expectText("Reach level 40");
    player.shot("gift_online_done");
}

TEST(GiftCentre, AClaimSinksItsRowAndLowersTheCountAndARefusalSaysWhy)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Gift);
    player.tap("onBtn1Clicked");
    player.expectText("3");

    player.sandbox().replyNext(11011, 11012, u8{2}, u32{50}, u8{2});
    player.tap("onCommitClicked", {.row = "Reach level 50"});
    player.expectText("Your level is too low.");
    EXPECT_FALSE(goals(EGiftType::Level).getRewardByNeedValue(50)->getIsGet());

    player.tap("onCommitClicked", {.row = "Reach level 50"});
    // The kind of goal comes first, 2 for levels, then the needed value as four bytes with the
    // highest first: 0, 0, 0, 50. The refusal set up above begins with the same two values and
    // adds a result code.
    EXPECT_EQ(player.sandbox().requests(11011).back(), (sandbox::Bytes{2, 0, 0, 0, 50}));
    player.tap("onCommitClicked");
    EXPECT_EQ(goals(EGiftType::Level).getEnableCount(), 2);
    player.expectText("2");
    std::vector<u32> order;
    for (const auto& entry : goals(EGiftType::Level).getRewards())
        order.push_back(entry->getNeedValue());
    // Both groups keep rising order: 40, 60 and 70 are unclaimed, and 50 has moved behind 30 to
    // the end of the claimed ones.
    EXPECT_EQ(order, (std::vector<u32>{40, 60, 70, 5, 10, 20, 30, 50})) << "claimed goals follow the others";
    player.shot("gift_level_claimed");
}

} // namespace
