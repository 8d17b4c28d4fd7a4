/*
 * Plays the coin battle through its own window, with a Pilot tapping handlers by name while the
 * sandbox server answers and records what was asked. Pushed info replies set the number of fights
 * used and the end of the cool-down, so each refusal can be reached without playing up to it.
 */
#include "Game/battle/coin/QOR_BattleCoinEntry.h"
#include "Game/battle/coin/QOR_FunctionBattleCoin.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

class CoinBattle : public testing::Test {
protected:
    bool isMarkedOnTheMap()
    {
        player.open(FunctionType::Home);
        player.open(FunctionType::World);
        return player.window<QOR_BattleCoinEntry>().isActivated();
    }

    Pilot player{Start::Veteran};
};

TEST_F(CoinBattle, AFightPaysCountsAndStartsTheCoolDown)
{
    player.open(FunctionType::BattleCoin);
    player.expectText("00:00:00");
    player.shot("coin_battle");
    player.tap("onHardFightClick");
    player.finishBattle();
    player.expectText("Vault Guards");
    player.shot("coin_result");
    player.tap("onOkClicked");
    // The last digit is left open, so any rest from 1:40 to 1:49 will do, however long the result
    // window took.
    player.waitForText("00:01:4", 20);
    EXPECT_THAT(player.texts(), testing::Contains("3"));
    player.shot("coin_cool_down");
    player.tap("onEasyFightClick");
    player.expectText("still resting");

    // One fight used of four leaves 3, and the team is rested three seconds from now.
    player.push(coin::msg::InfoReply, u16{1}, serverTime() + 3);
    player.waitForText("00:00:00");
    player.sandbox().replyNext(coin::msg::Fight, coin::msg::FightReply, u8{3});
    player.tap("onNormalFightClick");
    player.expectText(getMsg(coin::text::LevelTooLow));
    EXPECT_THAT(player.texts(), testing::Contains("3"));
    // The easy fight is absent because the cool-down stopped it before anything was sent. The
    // refused normal fight was sent, yet the count stays at 3.
    EXPECT_THAT(player.sandbox().requests(coin::msg::Fight), ElementsAre(Bytes{3}, Bytes{2}));

    player.tap("onRuleClick");
    player.expectText("Raid the vault");
}

TEST_F(CoinBattle, NeedsAFightLeftAndARestedTeam)
{
    EXPECT_TRUE(isMarkedOnTheMap());
    // All fights are left here, but the team still rests. The next push turns that round, with all
    // four used and no rest.
    player.push(coin::msg::InfoReply, u16{0}, serverTime() + 100);
    EXPECT_FALSE(isMarkedOnTheMap());
    player.push(coin::msg::InfoReply, u16{4}, u32{0});
    EXPECT_FALSE(isMarkedOnTheMap());

    player.open(FunctionType::BattleCoin);
    player.expectNoText("Next fight in");
    player.tap("onEasyFightClick");
    player.expectText("no fights left");
    EXPECT_THAT(player.sandbox().requests(coin::msg::Fight), testing::IsEmpty());
    player.tap("onCloseClick");
    player.window<QOR_WorldLayerMain>();

    player.push(coin::msg::InfoReply, u16{0}, u32{0});
    player.push(role::msg::VipLevel, u8{200});
    EXPECT_FALSE(findFunction<QOR_FunctionBattleCoin>()->checkList());
}

TEST(CoinBattleScreen, FitsATallOne)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::BattleCoin);
    player.shot("coin_battle_tall");
}

} // namespace
