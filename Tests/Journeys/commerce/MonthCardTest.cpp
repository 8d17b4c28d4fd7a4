/*
 * Buys a month card and draws its daily gold, then tries the same with a player who has paid too
 * little. The order of taps matters: drawing needs a card, a second draw on the same day is
 * refused, and so is a second purchase while the card runs.
 */
#include "Game/commerce/monthcard/QOR_FunctionAprCardInterface.h"
#include "Game/commerce/monthcard/QOR_LayerAprCard.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

TEST(MonthCard, BoughtOnceEnoughIsPaidThenDrawnDayByDay)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::AprCard);
    player.expectText("300");
    player.expectText("0");
    player.shot("month_card");

    player.tap("onReceiveClicked");
    player.expectText("Buy a month card first.");
    player.tap("onBuyClicked");
    player.expectText("The month card is yours!");
    player.expectText("Days left on your card:");
    player.expectText("30");

    // Read after the purchase and before the draw, so that the difference of 100 is the daily gold
    // alone.
    const u32 gold = instance<QOR_RoleData>().getGoldBonus();
    player.tap("onReceiveClicked");
    player.expectText("Rewards claimed!");
    player.expectText("29");
    EXPECT_EQ(instance<QOR_RoleData>().getGoldBonus(), gold + 100);
    player.shot("month_card_running");
    player.tap("onReceiveClicked");
    player.expectText("You have drawn today's gold.");
    player.tap("onBuyClicked");
    player.expectText("Your month card is still running.");
}

TEST(MonthCard, TooLittlePaidLeadsToTheRechargeShop)
{
    Pilot player(Start::NewPlayer);
    player.open(FunctionType::AprCard);
    player.tap("onBuyClicked");
    player.expectText("Recharge more gold to buy the card.");
    // The game refuses by itself: no purchase request leaves it.
    EXPECT_TRUE(player.sandbox().requests(11915).empty());
    player.tap("onGoChargeClicked");
    player.window<QOR_RechargeShopLayerMain>();
}

} // namespace
