/*
 * Exchanges gold for coins until the two exchanges of the day are gone, checking the window, the
 * role's coins and the requests.
 */
#include "Game/commerce/coinexchange/QOR_ChangeCoinLayerMain.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

TEST(CoinExchange, EachExchangeGivesItsCoinsUntilTheDayIsUsedUp)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) {
                     p.setLevel(20);
                     p.role.goldBonus = 500;
                 }});
    player.tap("onCoinClicked");
    player.expectText("2/2");
    player.shot("coin_exchange");
    // Read before the first exchange, so the gain can be checked whatever the role started with.
    const u32 coins = instance<QOR_RoleData>().getCoin();
    player.tap("onChangeClick");
    player.expectText("You got 10000 coins!");
    player.expectText("1/2");
    EXPECT_EQ(instance<QOR_RoleData>().getCoin(), coins + 10000);
    player.tap("onChangeClick");
    player.expectText("0/2");
    player.expectText("No exchanges are left today.");
    player.shot("coin_exchange_used_up");

    player.tap("onChangeClick");
    player.expectText("Recharge");
    // Three taps, three requests: the client still asks when none are left, and the answer brings
    // the offer to recharge.
    EXPECT_EQ(player.sandbox().requests(role::msg::BuyTimes).size(), 3u);
}

} // namespace
