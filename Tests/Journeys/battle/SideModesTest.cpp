/*
 * Drives the daily dungeons and the trainer road through their screens, with a Pilot tapping and
 * reading the interface while its sandbox answers as the server. A step usually fixes the outcome
 * of the coming fight or scripts a reply, then taps, then checks the texts shown, the client's
 * function object or the requests that arrived. SideMode holds the Pilot and the shared helpers,
 * and the two fixtures on top add the ways into their mode. Within a test each step builds on the
 * state left by the one before, so steps cannot be reordered.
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
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Reward.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

class SideMode : public testing::Test {
protected:
    // The battle has to be finished before the result can be closed. Victory and defeat are closed
    // by different controls, so won must match what decideNextFight was given.
    void leaveBattle(bool won)
    {
        player.finishBattle();
        player.tap(won ? "onOkClicked" : "onCenterClicked");
        player.wait(1.5f);
    }

    void adjust(std::function<void(sandbox::Player&)> change)
    {
        player.sandbox().adjust(std::move(change));
        player.settle();
    }

    // Counts over the whole test, not since the last check, so expectations are running totals.
    std::size_t sent(MessageId id) { return player.sandbox().requests(id).size(); }

    Pilot player{Start::Veteran};
};

class DailyBattle : public SideMode {
protected:
    void openTab()
    {
        player.open(FunctionType::Absolved);
        player.tap("onBattleDailyClicked");
    }

    // The outcome must be fixed before the tap, because it applies to the next fight to begin.
    void winFirstLevel()
    {
        player.decideNextFight(true);
        player.tap("onChallenageClicked");
        leaveBattle(true);
    }
};

TEST_F(DailyBattle, TodaysTypesAreFoughtUntilAResetIsBought)
{
    openTab();
    player.shot("daily_types");
    // On a Wednesday the first and the third are open.
    EXPECT_FALSE(player.canTap("onDungeonClicked", {.nth = 2}));
    // The index counts from zero among the open dungeons, so 1 is the second open one. That is the
    // third type, whose number 3 leads the requests below.
    player.tap("onDungeonClicked", {.nth = 1});
    player.expectText("Armoury: Novice");
    player.shot("daily_levels");

    player.decideNextFight(true);
    player.tap("onChallenageClicked", {.row = "Armoury: Adept"});
    // One byte of type, then the level id in four bytes, high byte first: 0x2348 is 9032.
    EXPECT_THAT(player.sandbox().requests(daily::msg::Fight), ElementsAre(Bytes{3, 0, 0, 0x23, 0x48}));
    player.window<QOR_BattleLayerMain>();
    player.wait(2);
    player.expectNoText("Skip");
    player.finishBattle();
    player.expectText("Supply Crate");
    player.shot("daily_result");
    player.tap("onOkClicked");
    player.wait(1);

    player.tap("onResetClicked");
    player.expectText("from VIP 7");
    // Raising the VIP level removes the first obstacle only. The next tap is still refused,
    // because one of the day's two fights is left.
    adjust([](sandbox::Player& veteran) { veteran.setVipLevel(7); });
    player.tap("onResetClicked");
    player.expectText("Use up your fights");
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

    adjust([](sandbox::Player& veteran) {
        EXPECT_TRUE(veteran.spend(sandbox::Stamina::Energy, veteran.role.energy.value));
    });
    player.tap("onChallenageClicked");
    player.expectText(getMsg(daily::text::TooLittleEnergy));
    // The two fights are the Adept level and the one in winFirstLevel. The taps refused for lack
    // of challenges and of energy sent nothing.
    EXPECT_EQ(sent(daily::msg::Fight), 2u);
    player.scrollTo("Opens at level 70");
    player.tap("onCloseClicked");
    EXPECT_EQ(player.find<QOR_BattleDailyChooseLevelLayer>(), nullptr);
}

// Feeds the client a reply with entries it must skip. Each skipped part still has to be read to
// its end, or the entries after it would be misread.
TEST_F(DailyBattle, UnknownTypesAndSurplusDaysAreDroppedAndOmittedLevelsKept)
{
    using Levels = std::vector<std::pair<u32, u16>>;
    // Writes one dungeon entry as it stands in the reply; only the fields that the test varies are
    // parameters.
    const auto type = [](u8 number, const Levels& levels, const Bytes& days, u8 fights) {
        return sandbox::Writer().put(number, levels, days, fights, u8{5}, u8{0}, u16{0}, u8{0});
    };
    player.open(FunctionType::Absolved);
    // Types are numbered from 1 here but from 0 in the client, so number 1 is asked for below as
    // type 0. Its fifth day, 3, is the surplus one: were it kept, the dungeon would be open this
    // Wednesday.
    player.push(daily::msg::InfoReply,
                std::vector{type(0, {{1, 1}}, {3}, 9), type(5, {}, {3}, 9), type(1, {}, {1, 2, 4, 5, 3}, 7),
                            type(2, {{77, 1}, {9022, 1}}, {3}, 6)});

    const auto& state = *findFunction<QOR_FunctionBattleDaily>();
    EXPECT_FALSE(state.isDailyDungeonOpen(0));
    // The count of 7 comes from number 1; the 9 fights of numbers 0 and 5 must not land here. Its
    // five levels are listed although the reply named none.
    EXPECT_EQ(state.getCountByType(0), 7);
    EXPECT_EQ(state.getBattleInfoByType(0).size(), 5u);
    player.tap("onBattleDailyClicked");
    player.tap("onDungeonClicked");
    player.expectText("Quarry: Adept");
    // Of the two levels sent for number 2, 77 is unknown and 9022 is not, so there is just one
    // button to challenge.
    EXPECT_FALSE(player.canTap("onChallenageClicked", {.nth = 1}));
    player.expectNoText("Reset");
}

// Days count from Monday as 1, which makes Wednesday 3 and Sunday 7. The clock starts on Wednesday
// at 10:00 in the player's zone: three days and 14 hours lead to Sunday midnight, and 300 seconds
// go past it.
TEST_F(DailyBattle, SundayIsTheSeventhDayAndALowRoleFindsAllClosed)
{
    player.open(FunctionType::Absolved);
    const auto& state = *findFunction<QOR_FunctionBattleDaily>();
    // Five past midnight in the player's zone, while it is still Saturday in Greenwich.
    player.push(net::msg::HeartbeatReply, u32{Stage::kStartTime + (3 * 24 + 14) * 3600 + 300});
    for (int type = 0; type < daily::kTypeCount; ++type)
        EXPECT_TRUE(state.isDailyDungeonOpen(type)) << type;
    // The day still has every type open, so it is the role's level alone that leaves no fights.
    adjust([](sandbox::Player& veteran) { veteran.setLevel(19); });
    EXPECT_FALSE(state.hasFightsLeft());
}

class TrainerRoad : public SideMode {
protected:
    // The Pilot belongs to the base class and is therefore complete before this constructor uses
    // it.
    TrainerRoad() { player.open(FunctionType::TrainerRoad); }

    static const QOR_FunctionTrainerRoad& progress() { return *findFunction<QOR_FunctionTrainerRoad>(); }

    /// Taps the control of a place on the map, given the place's offset from a stage's name.
    void tapNear(std::string_view stageName, Vec2 offset)
    {
        player.wait(1.1f);
        // The name must match the whole label. Positions are read at the moment of the tap, as the
        // map may have moved.
        for (const Label* label : player.findAll<Label>()) {
            if (label->text() == stageName)
                return player.tapAt(label->worldPosition() + offset);
        }
        // FAIL leaves only this helper. The test itself goes on, so later failures may follow from
        // this one.
        FAIL() << "no stage " << stageName;
    }

    void tapStage(std::string_view name) { tapNear(name, {0, 72}); }
    void tapFirstBox() { tapNear("Farmer Odo", {150, 192}); }

    void fight(std::string_view name, bool win)
    {
        player.decideNextFight(win);
        tapStage(name);
        leaveBattle(win);
    }
};

TEST_F(TrainerRoad, StagesAndBoxesOpenInTurnUntilAReset)
{
    player.shot("road_start");
    player.tap("onResetClicked");
    player.expectText("already at the start");
    tapStage("Cook Tilly");
    player.expectText("not come this far");
    tapFirstBox();
    // All three refusals, of the reset, the second stage and the box, were made without a fight or
    // box request.
    EXPECT_EQ(sent(road::msg::Fight) + sent(road::msg::Box), 0u);

    fight("Farmer Odo", false);
    EXPECT_EQ(progress().getStatus(), ERoadDungeonStatus::NotPassed);
    // A lost stage can be fought again, and only the victory makes its box available.
    fight("Farmer Odo", true);
    player.shot("road_box_waits");
    tapFirstBox();
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Crisp Apple");
    player.shot("road_box");
    player.tapText("OK");
    tapFirstBox();
    player.expectText("already opened");
    tapStage("Farmer Odo");
    player.expectText("already passed");

    fight("Cook Tilly", true);
    player.expectText("A challenger appears");
    player.shot("road_challenger");
    player.tapText("OK");
    player.shot("road_extra");
    tapNear("Cook Tilly", {-150, 192});
    player.tapText("OK");
    fight("Painter Wren", true);
    player.expectNoText("A challenger appears");

    player.decideNextFight(true);
    player.tap("onExtClicked");
    player.finishBattle();
    player.expectText("Mysterious Challenger");
    player.expectText("Summoning Key");
    player.tap("onOkClicked");
    player.wait(1);
    EXPECT_FALSE(player.canTap("onExtClicked"));

    // The scripted reply serves the first reset only: it is refused and leaves stage 103 and 2
    // resets as they were. The second reaches the sandbox's own handling, which goes back to 101
    // and uses up one reset.
    player.sandbox().replyNext(road::msg::Reset, road::msg::ResetReply, u8{1});
    for (const auto& [toast, stageId, resets] : {std::tuple{"no resets left", 103, 2}, {"Success", 101, 1}}) {
        player.tap("onResetClicked");
        player.tapText("OK");
        player.expectText(toast);
        EXPECT_EQ(progress().getCurID(), stageId);
        EXPECT_EQ(progress().getResetTimes(), resets);
    }
    player.tap("onAdjustFormationClicked");
    player.window<QOR_FormationLayerAdjust>();
}

TEST_F(TrainerRoad, TheAutomaticRunReachesTheEndOfTheRoad)
{
    player.tap("onAutomaticClicked");
    player.expectText("1/40");
    player.waitForText("13/40");
    // The run cannot be committed while it is still under way; the button works once the end is
    // reached.
    EXPECT_FALSE(player.canTap("onCommitClicked"));
    player.shot("road_run");
    player.waitForText("end of the road", 30);
    player.expectText("40/40");
    player.shot("road_run_over");
    player.tapText("OK");
    player.tap("onCommitClicked");
    EXPECT_EQ(sent(road::msg::EndRun), 2u);

    tapStage("Champion Aurelia");
    player.expectText("already been beaten");
    player.tap("onAutomaticClicked");
    player.expectText("no stage left");
    player.wait(3);
    player.shot("road_end");
}

TEST_F(TrainerRoad, ARunMergesRewardsByKindAndEndsWithAReconnect)
{
    // With the start answered by script, the test supplies the progress itself.
    player.sandbox().replyNext(road::msg::StartRun, road::msg::StartRunReply, u8{1});
    player.tap("onAutomaticClicked");
    // No partner has the id of the apple, so the second one gets no icon; nor must it count as an apple.
    const sandbox::Reward reward{.coin = 700, .badge = 40, .items = {{30101, 3}}, .partners = {{1060, 1}, {30101, 1}}};
    // Both messages carry the same reward, so the sums are 2 x 700 = 1400 coins, 2 x 40 = 80
    // badges, 2 x 3 = 6 apples and 2 of partner 1060. Had the partner numbered 30101 counted as an
    // apple, X8 would stand there. Stage 150 still shows as 40/40, the most the count can reach.
    for (const u8 stageId : Bytes{102, 150})
        player.push(road::msg::RunProgress, stageId, std::vector{reward.asMail()});
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"40/40", "1400", "80", "X6", "X2"}));
    EXPECT_EQ(player.findAll<QOR_NodeIconUnit>().size(), 2u);

    // Were the reply to come, it would enable the button too.
    player.sandbox().withholdNext(road::msg::RunEnded);
    // The reply is withheld before the link drops, so it cannot slip through. After the reconnect
    // the client asks to end the run, and the button must work on that alone.
    player.sandbox().dropLink();
    player.waitUntil([&] { return sent(road::msg::EndRun) == 1; });
    player.tap("onCommitClicked");
    EXPECT_EQ(player.find<QOR_LayerAutomaticTrainer>(), nullptr);
}

// Needs a Pilot of its own, because the fixtures start theirs without a screen size.
TEST(SideModes, FitATallScreen)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::BattleCoin);
    player.shot("coin_battle_tall");
    player.open(FunctionType::TrainerRoad);
    player.sandbox().push(road::msg::InfoReply, u8{1}, u8{121}, u8{0}, u8{118});
    // Waiting for a name from the pushed part of the road makes sure that the picture shows the
    // new state.
    player.waitForText("Farmer Hob");
    player.shot("road_tall");
    player.open(FunctionType::Absolved);
    player.tap("onBattleDailyClicked");
    player.shot("daily_types_tall");
    player.tap("onDungeonClicked");
    player.expectText("Opens at level 70");
    player.shot("daily_levels_tall");
}

} // namespace
