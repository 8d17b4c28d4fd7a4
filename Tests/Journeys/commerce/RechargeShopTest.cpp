#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/rechargeshop/QOR_RechargeNodePayUnit.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"
#include "Game/commerce/rechargeshop/VipProgress.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

PilotOptions neverPaid(std::string channel = {})
{
    return {.settings = [channel](engine::LaunchSettings& settings) { settings.channel = channel; },
            .adjust =
                [](sandbox::Player& p) {
                    p.setVipLevel(0);
                    p.role.goldTotalPaid = 0;
                    p.role.payExtraReward = 0;
                }};
}

TEST(RechargeShop, AFirstPaymentTakesTheGiftAwayMovesTheVipBarAndSaysThanks)
{
    Pilot player(Start::Veteran, neverPaid("AppStore"));
    player.tap("onGoldClicked");
    player.expectText("First recharge gift");
    player.expectText("60");
    player.expectText("V1");
    player.shot("recharge_first_gift");

    player.scrollTo("+450 bonus");
    player.tap("onBuyClicked", {.row = "3000"});
    player.wait(1.1F);
    player.expectNoText("First recharge gift");
    player.expectText("Thank you!");
    EXPECT_EQ(instance<QOR_RoleData>().getGoldTotalPaid(), 3000u);
    player.expectText("V4");
    player.shot("recharge_paid");
}

TEST(RechargeShop, WithoutAPaymentChannelABuyOnlyWaits)
{
    Pilot player(Start::Veteran, neverPaid());
    player.tap("onGoldClicked");
    player.tap("onBuyClicked", {.row = "60"});
    EXPECT_TRUE(player.find<QOR_ShowLoadingWindow>());
    player.wait(2);
    player.expectText("First recharge gift");
    EXPECT_TRUE(player.find<QOR_ShowLoadingWindow>());
}

TEST(RechargeShop, OnTheChannelThatAsksFirstARefusalStopsThePayment)
{
    Pilot player(Start::Launch, neverPaid("Tencent"));
    player.tap("onLoginClickedQQ");
    player.logIn();
    player.tap("onGoldClicked");
    player.sandbox().replyNext(10143, 10144, u8{1});
    player.tap("onBuyClicked", {.row = "60"});
    player.expectText("Payments cannot be made at the moment.");
    player.shot("recharge_refused");
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    player.tapText("Confirm");

    player.tap("onBuyClicked", {.row = "60"});
    player.wait(1.1F);
    player.expectText("Thank you!");
    EXPECT_EQ(player.sandbox().requests(10137), (std::vector<sandbox::Bytes>{{0, 1}}));
}

TEST(RechargeShop, AGoldDialogLeadsHereAndThePrivilegesTurnPageByPage)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) {
                     p.role.energy.value = 10;
                     p.role.gold = 0;
                     p.role.goldBonus = 0;
                 }});
    instance<QOR_RechargeSystem>().goRecharge(role::Purchase::Energy, &player.scene());
    player.tapText("OK");
    player.tapText("Recharge");
    player.window<QOR_RechargeShopLayerMain>();

    player.tap("onCheckVipRightClicked");
    player.expectText("Vip1");
    player.expectText("Privileges of VIP 1");
    player.shot("vip_privileges");
    EXPECT_FALSE(player.canTap("onTurnleftClicked"));
    player.tap("onTurnRightClicked");
    player.expectText("Vip2");
    auto& pager = player.window<QOR_VipLayerDescription>();
    EXPECT_FALSE(pager.jump(16));
    EXPECT_TRUE(pager.jump(15));
    player.settle();
    EXPECT_FALSE(player.canTap("onTurnRightClicked"));
    player.tap("onCloseClick");

    player.tap("onCloseClicked");
    player.tap("onHeadClikced");
    player.tap("onVipClick");
    player.expectText("Vip1");
}

TEST(RechargeShop, TheFirstPurchaseBitAndTheVipBar)
{
    EXPECT_TRUE(QOR_RechargeNodePayUnit::get_int32_pos_bit(0b100, 3));
    EXPECT_FALSE(QOR_RechargeNodePayUnit::get_int32_pos_bit(0b100, 2));
    EXPECT_FALSE(QOR_RechargeNodePayUnit::get_int32_pos_bit(~0U, 32));
    EXPECT_FALSE(QOR_RechargeNodePayUnit::get_int32_pos_bit(~0U, 0));

    const u32 current = 300;
    const u32 next = 1000;
    const u32 same = 300;
    EXPECT_EQ(VipProgress::percent(650, &current, &next), 50);
    EXPECT_EQ(VipProgress::percent(200, &current, &next), 0);
    EXPECT_EQ(VipProgress::percent(650, nullptr, &next), 0);
    EXPECT_EQ(VipProgress::percent(650, &current, nullptr), 0);
    EXPECT_EQ(VipProgress::percent(650, &current, &same), 0);
}

} // namespace
