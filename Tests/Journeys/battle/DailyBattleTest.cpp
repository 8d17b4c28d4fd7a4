/*
 * Walks the daily battles from the list of types through levels, fights and the paid reset, then
 * feeds the client unusual info replies and dates. The tests with a Pilot fixture share one
 * veteran whose clock starts on a Wednesday, which decides what is open. Types are numbered from 1
 * in messages and from 0 in the client's state, so type 1 on the wire is index 0 in the queries.
 */
#include "Game/battle/daily/QOR_BattleDailyChooseLevelLayer.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/battle/road/QOR_FunctionTrainerRoad.h"
#include "Game/battle/road/QOR_LayerAutomaticTrainer.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Sandbox/world/Reward.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

class DailyBattle : public testing::Test {
protected:
    void openTab()
    {
        player.open(FunctionType::Absolved);
        player.tap("onBattleDailyClicked");
    }

    // Wins a fight on the first level that can be tapped. The outcome has to be decided before the
    // tap, because the tap is what requests the fight. The level window must already be open.
    void winFirstLevel()
    {
        player.decideNextFight(true);
        player.tap("onChallenageClicked");
        player.leaveBattle(true);
    }

    Pilot player{Start::Veteran};
};

TEST_F(DailyBattle, TodaysTypesAreFoughtUntilAResetIsBought)
{
    openTab();
    player.shot("daily_types");
    // On a Wednesday the first and the third are open.
    EXPECT_FALSE(player.canTap("onDungeonClicked", {.nth = 2}));
    // The index counts only what can be tapped, from zero, so 1 is the second open type, which is
    // type 3 in the messages.
    player.tap("onDungeonClicked", {.nth = 1});
    player.expectText("Armoury: Novice");
    player.shot("daily_levels");

    player.decideNextFight(true);
    player.tap("onChallenageClicked", {.row = "Armoury: Adept"});
    // The type comes first, then the level id in four bytes with the high byte first: 0x2348 is
    // 9032.
    EXPECT_THAT(player.sandbox().requests(daily::msg::Fight), ElementsAre(Bytes{3, 0, 0, 0x23, 0x48}));
    player.window<QOR_BattleLayerMain>();
    player.wait(2);
    player.expectNoText("Skip");
    player.finishBattle();
    player.expectText("Supply Crate");
    player.shot("daily_result");
    player.tap("onOkClicked");
    player.wait(1);

    // The two refusals come in a fixed order: the VIP level is checked before the fights left. One
    // fight still remains when VIP 7 is reached, so the second tap gets the other message.
    player.tap("onResetClicked");
    player.expectText("from VIP 7");
    player.adjust([](sandbox::Player& veteran) { veteran.setVipLevel(7); });
    player.tap("onResetClicked");
    player.expectText("Use up your fights");
    // This is the second fight of the day and uses up the last one, which is what makes the reset
    // available.
    winFirstLevel();
    player.tap("onChallenageClicked");
    player.expectText(getMsg(common::text::NoChallengesLeft));

    player.tap("onResetClicked");
    player.expectText("Spend 50 gold");
    player.shot("daily_reset");
    player.tapText(getMsg(daily::text::Confirm));
    EXPECT_THAT(player.sandbox().requests(daily::msg::Reset), ElementsAre(Bytes{3}));
    EXPECT_THAT(player.texts(), testing::Contains("2"));
    EXPECT_FALSE(player.canTap("onResetClicked"));

    // Empties the energy while fights are left, so the next refusal can only be about energy.
    player.adjust([](sandbox::Player& veteran) {
        EXPECT_TRUE(veteran.spend(sandbox::Stamina::Energy, veteran.role.energy.value));
    });
    player.tap("onChallenageClicked");
    player.expectText(getMsg(daily::text::TooLittleEnergy));
    // Still the two fights from before the reset: too little energy is noticed without asking the
    // server.
    EXPECT_EQ(player.sandbox().requests(daily::msg::Fight).size(), 2u);
    player.scrollTo("Opens at level 70");
    player.tap("onCloseClicked");
    EXPECT_EQ(player.find<QOR_BattleDailyChooseLevelLayer>(), nullptr);
}

TEST_F(DailyBattle, UnknownTypesAndSurplusDaysAreDroppedAndOmittedLevelsKept)
{
    using Levels = std::vector<std::pair<u32, u16>>;
    const auto type = [](u8 number, const Levels& levels, const Bytes& days, u8 fights) {
        return sandbox::Writer().put(number, levels, days, fights, u8{5}, u8{0}, u16{0}, u8{0});
    };
    player.open(FunctionType::Absolved);
    // Types 0 and 5 lie outside the known range and must not disturb the others. Type 1 names
    // Wednesday, day 3, only in fifth place, where it is dropped, so index 0 stays closed although
    // its 7 fights are taken over.
    player.push(daily::msg::InfoReply,
                std::vector{type(0, {{1, 1}}, {3}, 9), type(5, {}, {3}, 9), type(1, {}, {1, 2, 4, 5, 3}, 7),
                            type(2, {{77, 1}, {9022, 1}}, {3}, 6)});

    const auto& state = *findFunction<QOR_FunctionBattleDaily>();
    EXPECT_FALSE(state.isDailyDungeonOpen(0));
    EXPECT_EQ(state.getCountByType(0), 7);
    // The reply listed no levels for this type, yet all five remain known to the client.
    EXPECT_EQ(state.getBattleInfoByType(0).size(), 5u);
    player.tap("onBattleDailyClicked");
    // With index 0 closed, the first type that can be tapped is type 2. Of its two levels, id 77
    // is unknown, so just one can be challenged.
    player.tap("onDungeonClicked");
    player.expectText("Quarry: Adept");
    EXPECT_FALSE(player.canTap("onChallenageClicked", {.nth = 1}));
    player.expectNoText("Reset");
}

TEST_F(DailyBattle, SundayIsTheSeventhDayAndALowRoleFindsAllClosed)
{
    player.open(FunctionType::Absolved);
    const auto& state = *findFunction<QOR_FunctionBattleDaily>();
    // Five past midnight in the player's zone, while it is still Saturday in Greenwich.
    player.push(net::msg::HeartbeatReply, u32{Stage::kStartTime + (3 * 24 + 14) * 3600 + 300});
    // The pushed time is 86 hours and five minutes after the start. Reading the day in Greenwich
    // would give Saturday and leave some types closed.
    for (int type = 0; type < daily::kTypeCount; ++type)
        EXPECT_TRUE(state.isDailyDungeonOpen(type)) << type;
    player.adjust([](sandbox::Player& veteran) { veteran.setLevel(19); });
    // It is still Sunday with every type open, so the level alone takes the fights away.
    EXPECT_FALSE(state.hasFightsLeft());
}

TEST(DailyBattleScreen, FitsATallOne)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::Absolved);
    player.tap("onBattleDailyClicked");
    player.shot("daily_types_tall");
    player.tap("onDungeonClicked");
    player.expectText("Opens at level 70");
    player.shot("daily_levels_tall");
}

} // namespace
