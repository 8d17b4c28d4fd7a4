/*
 * Drives the troop screen by tapping handlers by name and reading the text on show, then compares
 * this with what the sandbox server recorded or holds. A change to a player goes in through
 * adjust, a prepared answer through replyNext, and a troop list the client did not ask for through
 * a pushed ListReply. Upgrading and speeding up both take two taps: the first opens a window with
 * the price, the second confirms in it. Expected texts are fragments, often cut before the last
 * digit of a countdown so that a few seconds may pass.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/troops/QOR_FunctionTacticalDeploymentTroops.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsUpgradeNode.h"
#include "Game/partners/troops/TroopIds.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

namespace msg = troops::msg;
using sandbox::Currency;
using UpgradeNode = QOR_LayerTacticalDeploymentTroopsUpgradeNode;

// The id under which the prepared and pushed messages name the troop that the rows call
// "Arrowhead".
constexpr u32 kArrowhead = 10012;

u64 gold(Pilot& player)
{
    return player.sandbox().inspect([](sandbox::Player& p) { return p.balance(Currency::Gold); });
}

// Pays away the surplus instead of setting a balance. The player must own at least the amount,
// because the difference is unsigned and does not go below zero.
void keepOnly(Pilot& player, Currency currency, u32 amount)
{
    player.adjust([=](sandbox::Player& p) { EXPECT_TRUE(p.pay(currency, u32(p.balance(currency)) - amount)); });
}

/// Makes Arrowhead the only troop, with an upgrade that ends in so many seconds.
void pushUpgradeEndingIn(Pilot& player, int seconds)
{
    // The fourth value is the level the upgrade leads to: with 12 sent, the screen reads Lv.11
    // while time remains and Lv.12 once it has run out. The end is an absolute server time, so
    // negative seconds describe an upgrade that is already over.
    player.push(msg::ListReply, u16{1}, kArrowhead, u8{12}, u8{0}, u32(serverTime() + seconds));
}

} // namespace

TEST(Troops, OneIsActiveAtATimeAndTheListStaysWhereItWas)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::TacticalDeploymentTroops);
    player.shot("troops");
    // Arrowhead is the active troop at the start, so its own button is dead while the others can
    // be tapped.
    EXPECT_FALSE(player.canTap("onActivationClicked", {.row = "Arrowhead"}));
    EXPECT_TRUE(player.canTap("onActivationClicked", {.row = "Shield Wall"}));

    player.scrollTo("Royal Guard");
    EXPECT_FALSE(player.canTap("onUpgradeClicked", {.row = "Royal Guard"})) << "it has the top level";
    player.tap("onActivationClicked", {.row = "Royal Guard"});
    EXPECT_EQ(player.sandbox().requests(msg::Activate).back(), (sandbox::Bytes{0, 0, 0xea, 0x7e}));
    player.expectText("Royal Guard");
    player.expectText("In use");
    player.scrollTo("Arrowhead");
    // Activating Royal Guard has released Arrowhead, which can be chosen again.
    EXPECT_TRUE(player.canTap("onActivationClicked", {.row = "Arrowhead"}));

    EXPECT_TRUE(player.canTap("onHeadClikced")) << "the window swallows only what lies under it";
    player.tap("onCloseClicked");
    EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::Home);
}

TEST(Troops, AnUpgradeCostsCoinsAndIsSpedUpWithGold)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    // Read before the upgrade, so that the charge can be checked as a difference and not as a
    // fixed balance.
    const u32 coins = player.sandbox().role().coin;
    player.open(FunctionType::TacticalDeploymentTroops);
    player.tap("onUpgradeClicked", {.row = "Arrowhead"});
    player.expectText("Cost of level 13: 25200");
    player.expectText("Next: Attack +13%");
    player.shot("troop_upgrade");
    // Without a row the tap goes to the button of the upgrade window that the tap before it
    // opened.
    player.tap("onUpgradeClicked");
    player.expectText("has begun");
    // The level is reached when the countdown ends.
    player.expectText("Lv.12");
    player.expectNoText("Lv.13");
    // The coins are taken when the upgrade starts, not when the level is reached.
    EXPECT_EQ(player.sandbox().role().coin, coins - 25200);
    EXPECT_FALSE(player.canTap("onUpgradeClicked", {.row = "Arrowhead"}));
    player.wait(4);
    // Any second from 50 to 59 fits this text, so the upgrade has a little under 24 minutes left.
    player.expectText("0:00:23:5");
    player.shot("troops_1136");

    // Prepares a refusal for the next speed-up request alone; the one after it gets the sandbox's
    // ordinary answer.
    player.sandbox().replyNext(msg::SpeedUp, msg::SpeedUpReply, u32{0});
    player.tap("onSpeedUpClicked");
    player.waitForText("Time left: 0d 00:23:");
    // The price is one gold for each minute begun: 23 minutes and some seconds cost 24.
    player.expectText("finish now: 24");
    player.expectText("Arrowhead Lv.13");
    player.expectText("Next: Attack +13%");
    player.shot("troop_speed_up");
    player.tap("onSpeedUpClicked");
    player.expectText("could not be sped up");

    // Read after the refused try, so the difference below belongs to the successful one.
    const u64 goldBefore = gold(player);
    // One tap to open the window again and one to confirm; the 24 gold is charged a single time.
    player.tap("onSpeedUpClicked");
    player.tap("onSpeedUpClicked");
    player.expectText("is finished");
    player.expectText("Lv.13");
    player.expectText("Attack +13%");
    EXPECT_EQ(gold(player), goldBefore - 24);
    EXPECT_TRUE(player.canTap("onUpgradeClicked", {.row = "Arrowhead"}));
}

TEST(Troops, RefusalsChangeNothing)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::TacticalDeploymentTroops);
    // A zero after the troop's id makes the client report the upgrade as refused.
    player.sandbox().replyNext(msg::Upgrade, msg::UpgradeReply, kArrowhead, u32{0});
    player.tap("onUpgradeClicked", {.row = "Arrowhead"});
    player.tap("onUpgradeClicked");
    player.expectText("cannot be upgraded");
    player.expectText("Lv.12");

    // One coin short of the 25200 that level 13 costs.
    keepOnly(player, Currency::Coin, 25199);
    player.tap("onUpgradeClicked", {.row = "Arrowhead"});
    player.tap("onUpgradeClicked");
    player.expectText("enough coins");
    // The single request is the one refused above. The try without enough coins is stopped by the
    // client and never reaches the server.
    EXPECT_EQ(player.sandbox().requests(msg::Upgrade).size(), 1u);
    player.tap("onCancelClicked");

    keepOnly(player, Currency::Gold, 2);
    // 125 seconds are two full minutes and five seconds, which round up to a price of 3, one more
    // than the 2 gold left.
    pushUpgradeEndingIn(player, 125);
    player.tap("onSpeedUpClicked");
    player.expectText("finish now: 3");
    player.tap("onSpeedUpClicked");
    player.expectText("enough gold");
    EXPECT_TRUE(player.sandbox().requests(msg::SpeedUp).empty());
}

TEST(Troops, TheCountdownEndsWithoutARequest)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::TacticalDeploymentTroops);
    // An end in the past must read as zero time left; an unsigned difference would wrap to a huge
    // number instead.
    pushUpgradeEndingIn(player, -5);
    EXPECT_EQ(findFunction<QOR_FunctionTacticalDeploymentTroops>()->getTroops().at(0)->getUpgradeTime(), 0u);
    // One day, one hour, one minute and nine seconds. The expected text leaves out the last digit,
    // so the check holds while the nine count down to zero.
    pushUpgradeEndingIn(player, 86400 + 3600 + 60 + 9);
    player.expectText("1:01:01:0");

    pushUpgradeEndingIn(player, 4);
    player.expectText("Lv.11");
    player.tap("onSpeedUpClicked");
    player.window<UpgradeNode>();
    // Longer than the four seconds left, with the upgrade window still open: it has to close by
    // itself when the time is up.
    player.wait(6);
    EXPECT_EQ(player.find<UpgradeNode>(), nullptr);
    EXPECT_TRUE(player.canTap("onUpgradeClicked"));
    player.expectText("Lv.12");
    // The one list request dates from opening the screen, so the client finished the upgrade by
    // its own clock without asking again.
    EXPECT_EQ(player.sandbox().requests(msg::List).size(), 1u);
}

// Checks both sides of the limit, closed at 9 and open at 10. The same troop is asked twice
// without opening the screen, so its answer has to follow the role's level.
TEST(Troops, OpenWithLevelTen)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.setLevel(9); }});
    const auto& troops = findFunction<QOR_FunctionTacticalDeploymentTroops>()->getTroops();
    EXPECT_FALSE(troops.at(0)->getOpen());
    player.adjust([](sandbox::Player& p) { p.setLevel(10); });
    EXPECT_TRUE(troops.at(0)->getOpen());
}
