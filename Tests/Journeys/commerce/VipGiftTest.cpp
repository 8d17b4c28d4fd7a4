/*
 * Plays the VIP gift window through a piloted player: at VIP level 5 the daily reward is claimed
 * and a pack is bought, while a new player is refused both. The sandbox answers the requests,
 * except where a test queues a reply of its own. Results are read from the screen, the window's
 * pack list and the function's received flag.
 */
#include "Game/commerce/vipgift/QOR_FunctionVipGift.h"
#include "Game/commerce/vipgift/QOR_VipGiftEntry.h"
#include "Game/commerce/vipgift/QOR_VipGiftMain.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

TEST(VipGift, TheDailyRewardIsClaimedOnceAndABoughtPackLeavesTheList)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.setVipLevel(5); }});
    player.open(FunctionType::Home);
    player.tap("onNextPageClicked");
    EXPECT_TRUE(player.find<QOR_VipGiftEntry>());
    player.shot("home_offers");
    player.open(FunctionType::VipGift);
    auto& window = player.window<QOR_VipGiftMain>();
    player.expectText("Daily reward");
    player.expectText("VIP 5 pack");
    player.expectNoText("VIP 9 pack");
    EXPECT_EQ(window.getPacks().size(), 3u);
    player.shot("vip_gift");

    player.tap("onClickReceive");
    player.find<QOR_LayerIconRewardMore>();
    player.shot("vip_gift_claimed");
    // The flag is false once the reward is taken and true in the other test after a refusal, so
    // true means that it is still to be had.
    EXPECT_FALSE(findFunction<QOR_FunctionVipGift>()->getReceived());
    player.tapText("OK");
    EXPECT_FALSE(player.canTap("onClickReceive"));

    // Both kinds of gold are summed, so the check holds whichever of them the 60 is taken from.
    const u64 gold = u64{instance<QOR_RoleData>().getGold()} + instance<QOR_RoleData>().getGoldBonus();
    player.tap("onBuyClicked", {.row = "VIP 1 pack"});
    player.expectText("Purchase complete");
    player.expectNoText("VIP 1 pack");
    EXPECT_EQ(window.getPacks().size(), 2u);
    EXPECT_EQ(u64{instance<QOR_RoleData>().getGold()} + instance<QOR_RoleData>().getGoldBonus(), gold - 60);

    player.tap("onRechargedClicked");
    player.expectText("Recharge");
}

TEST(VipGift, APlayerWithoutVipIsToldSo)
{
    Pilot player(Start::NewPlayer);
    player.open(FunctionType::VipGift);
    player.expectText("There is no VIP reward today.");
    // The refusal must be queued before the tap that asks for it.
    player.sandbox().replyNext(11015, 11016, u8{2});
    player.push(11014, u8{0}, u16{0}, u16{0});
    player.tap("onClickReceive");
    player.expectText("The daily reward is for VIP players.");
    EXPECT_TRUE(findFunction<QOR_FunctionVipGift>()->getReceived());
    EXPECT_FALSE(player.canTap("onBuyClicked", {.row = "VIP 1 pack"}));
    // The button cannot be tapped, so the handler is called directly: it has to check the level
    // itself and send no 10704.
    player.window<QOR_VipGiftMain>().onBuyGift(301);
    player.expectText("Your VIP level is too low.");
    EXPECT_TRUE(player.sandbox().requests(10704).empty());
}

} // namespace
