/*
 * Buys packs in the recharge shop under different launch settings and checks the payment, the
 * first recharge gift and the VIP display. The channel and the payment setting decide whether a
 * purchase goes through, fails at once or first asks the server. Other tests follow the ways into
 * the shop and back out of it, and the last one checks two calculations without starting a game.
 */
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/rechargeshop/QOR_RechargeNodePayUnit.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"
#include "Game/commerce/rechargeshop/VipProgress.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/shell/entrance/EntranceWindow.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Starts a player without VIP level, past payments or extra reward, so that the first recharge
// gift is still on offer. With both arguments left empty no payment service is set up, and a
// purchase fails.
PilotOptions neverPaid(std::string channel = {}, std::string payments = {})
{
    // The strings are captured by copy because the lambda runs after this function has returned,
    // when its parameters are gone.
    return {.settings =
                [channel, payments](engine::LaunchSettings& settings) {
                    settings.channel = channel;
                    settings.payments = payments;
                },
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
    // The payment takes a moment to complete. Tests that expect a finished purchase wait this
    // long, while those that expect a refusal look at once.
    player.wait(1.1F);
    player.expectNoText("First recharge gift");
    player.expectText("Thank you!");
    EXPECT_EQ(instance<QOR_RoleData>().getGoldTotalPaid(), 3000u);
    player.expectText("V4");
    player.shot("recharge_paid");
}

TEST(RechargeShop, WithTheStandInOfThePlayScriptAPurchaseGoesThroughAndSaysNoMoneyMoved)
{
    Pilot player(Start::Veteran, neverPaid("", "stand-in"));
    const auto& role = instance<QOR_RoleData>();
    // Paid gold and bonus gold are separate balances. Widening the first to 64 bits before adding
    // keeps the sum from wrapping.
    const u64 goldBefore = u64{role.getGold()} + role.getGoldBonus();
    player.tap("onGoldClicked");
    player.tap("onBuyClicked", {.row = "60"});
    player.wait(1.1F);
    // The pack twice over, as a first purchase of it, and the first recharge gift's 100.
    EXPECT_EQ(u64{role.getGold()} + role.getGoldBonus(), goldBefore + 60 + 60 + 100);
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    player.expectText("Thank you!");
    player.expectText("no money was taken");
    player.shotNow("recharge_stand_in");
    // Only the 60 of the pack count as paid; the other 160 gold that arrived are bonus and do not
    // move the VIP progress.
    EXPECT_EQ(instance<QOR_RoleData>().getGoldTotalPaid(), 60u);
    player.tapText("OK");
    player.expectNoText("First recharge gift");
}

TEST(RechargeShop, WithoutAnyPaymentServiceABuySaysSoAtOnce)
{
    Pilot player(Start::Veteran, neverPaid());
    player.tap("onGoldClicked");
    player.tap("onBuyClicked", {.row = "60"});
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    player.expectText("no payment service");
    player.shot("recharge_no_payment_service");
    // Nothing was paid, so the gift for the first payment must still be there.
    player.expectText("First recharge gift");
}

TEST(RechargeShop, OnTheChannelThatAsksFirstARefusalStopsThePayment)
{
    // Starts before the login, because this channel has a login button of its own that has to be
    // tapped first.
    Pilot player(Start::Launch, neverPaid("Tencent"));
    player.tap("onLoginClickedQQ");
    player.logIn();
    player.tap("onGoldClicked");
    // Only the next answer is a refusal, so the second purchase below is allowed by the sandbox's
    // normal reply.
    player.sandbox().replyNext(10143, 10144, u8{1});
    player.tap("onBuyClicked", {.row = "60"});
    player.expectText("Payments cannot be made at the moment.");
    player.shot("recharge_refused");
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    player.tapText("Confirm");

    player.tap("onBuyClicked", {.row = "60"});
    player.wait(1.1F);
    player.expectText("Thank you!");
    // Just one 10137 request for two taps on the buy button: the refused purchase never got as far
    // as sending it.
    EXPECT_EQ(player.sandbox().requests(10137), (std::vector<sandbox::Bytes>{{0, 1}}));
}

TEST(RechargeShop, AGoldDialogLeadsHereAndThePrivilegesTurnPageByPage)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) {
                     p.role.energy.value = 10;
                     p.role.gold = 0;
                     p.role.goldBonus = 0;
                 }});
    // With no gold to buy energy, confirming the first dialog leads to a second one that offers
    // the recharge shop.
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
    // Page 15 is the last: jump() returns false for 16, and from 15 there is no turning further
    // right.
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

/// Whether the feature is the current one and a window of its own is on show.
bool isBackAt(Pilot& player, FunctionType type)
{
    // The feature being current is not enough, since the recharge shop may still lie on top of it.
    if (QOR_FunctionManager::getInstance()->getCurrentFunction() != type || player.find<QOR_RechargeShopLayerMain>())
        return false;
    // A window may have no controller, hence the null check. Entrance windows are left out even if
    // their controller has the right type, because they are not the feature's own screen.
    return std::ranges::any_of(player.findAll<QOR_FunctionWindow>(), [type](QOR_FunctionWindow* window) {
        const QOR_Function* controller = window->getTargetFunction();
        return controller && controller->getFunctionType() == type && !engine::as<EntranceWindow>(window);
    });
}

TEST(RechargeShop, ClosingItGoesBackToWhereItWasOpened)
{
    using enum FunctionType;
    // Pairs each starting feature with the handler of the button that leads from it to the
    // recharge shop.
    const std::pair<FunctionType, const char*> ways[] = {{Shop, "onBtnChargeClick"},
                                                         {VipGift, "onRechargedClicked"},
                                                         {Home, "onGoldClicked"},
                                                         {Partner, "onGoldClicked"}};
    Pilot player(Start::Veteran);
    for (const auto& [feature, button] : ways) {
        // The number of the feature is printed on failure, as all rounds of the loop share these
        // lines.
        ASSERT_TRUE(player.open(feature)) << int(feature);
        player.tap(button);
        player.window<QOR_RechargeShopLayerMain>();
        if (feature == Shop) {
            EXPECT_FALSE(player.canTap("onPageClicked")) << "the shop's pages lie under it";
            player.shot("recharge_over_shop");
        }
        player.tap("onCloseClicked");
        EXPECT_TRUE(isBackAt(player, feature)) << int(feature);
    }
    player.shot("recharge_closed_back_at_partners");
}

TEST(RechargeShop, OverTheArenasShopItLeavesTheWayBackToTheArena)
{
    Pilot player(Start::Veteran);
    ASSERT_TRUE(player.open(FunctionType::Pvp));
    player.tap("onIngotShopClick");
    player.tap("onBtnChargeClick");
    player.tap("onCloseClicked");
    // Three windows deep: arena, shop, recharge. Each close may take away one layer only, so the
    // shop has to come back before the arena does.
    ASSERT_TRUE(isBackAt(player, FunctionType::Shop));
    player.tap("onCloseClicked");
    EXPECT_TRUE(isBackAt(player, FunctionType::Pvp));
}

TEST(RechargeShop, TheFirstPurchaseBitAndTheVipBar)
{
    // Positions count from 1, so 0b100 has its bit at position 3. Positions 0 and 32 give false
    // even when all bits are set.
    EXPECT_TRUE(QOR_RechargeNodePayUnit::get_int32_pos_bit(0b100, 3));
    EXPECT_FALSE(QOR_RechargeNodePayUnit::get_int32_pos_bit(0b100, 2));
    EXPECT_FALSE(QOR_RechargeNodePayUnit::get_int32_pos_bit(~0U, 32));
    EXPECT_FALSE(QOR_RechargeNodePayUnit::get_int32_pos_bit(~0U, 0));

    const u32 current = 300;
    const u32 next = 1000;
    const u32 same = 300;
    // (650 - 300) / (1000 - 300) = 350 / 700, which is 50 percent. Below the current level's
    // amount the bar stays at 0.
    EXPECT_EQ(VipProgress::percent(650, &current, &next), 50);
    EXPECT_EQ(VipProgress::percent(200, &current, &next), 0);
    // A missing bound gives 0, and so do two equal bounds, where the division would be by zero.
    EXPECT_EQ(VipProgress::percent(650, nullptr, &next), 0);
    EXPECT_EQ(VipProgress::percent(650, &current, nullptr), 0);
    EXPECT_EQ(VipProgress::percent(650, &current, &same), 0);
}

} // namespace
