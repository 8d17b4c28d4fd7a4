/*
 * Plays the trainer road on its map screen, from the first stage to the last, by hand and by the
 * automatic run. The Pilot taps the controls and the sandbox answers, either by its own rules or
 * with a reply scripted just before the tap. The fixture finds places on the map by the name of a
 * stage and an offset, since the places themselves are not looked up by name. The tests then
 * compare the texts, the client's progress and the requests sent.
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

class TrainerRoad : public testing::Test {
protected:
    // The player is declared further down but is initialised before this body runs, so it can be
    // used here.
    TrainerRoad() { player.open(FunctionType::TrainerRoad); }

    static const QOR_FunctionTrainerRoad& progress() { return *findFunction<QOR_FunctionTrainerRoad>(); }

    /// Taps the control of a place on the map, given the place's offset from a stage's name.
    void tapNear(std::string_view stageName, Vec2 offset)
    {
        player.wait(1.1f);
        // Only a label whose whole text equals the name counts, and the first such label decides
        // the place.
        for (const Label* label : player.findAll<Label>()) {
            if (label->text() == stageName)
                return player.tapAt(label->worldPosition() + offset);
        }
        // Ends the helper but not the calling test, which carries on without the tap.
        FAIL() << "no stage " << stageName;
    }

    void tapStage(std::string_view name) { tapNear(name, {0, 72}); }
    void tapFirstBox() { tapNear("Farmer Odo", {150, 192}); }

    // Decide, tap, leave: the outcome is set for the next fight, so it must come before the tap
    // that starts it, and the same win picks the way out of the result.
    void fight(std::string_view name, bool win)
    {
        player.decideNextFight(win);
        tapStage(name);
        player.leaveBattle(win);
    }

    Pilot player{Start::Veteran};
};

TEST_F(TrainerRoad, StagesAndBoxesOpenInTurnUntilAReset)
{
    player.shot("road_start");
    player.tap("onResetClicked");
    player.expectText("already at the start");
    tapStage("Cook Tilly");
    player.expectText("not come this far");
    tapFirstBox();
    // Neither the stage too far ahead nor the box of a stage not yet passed may reach the server.
    EXPECT_EQ(player.sandbox().requests(road::msg::Fight).size() + player.sandbox().requests(road::msg::Box).size(),
              0u);

    fight("Farmer Odo", false);
    EXPECT_EQ(progress().getStatus(), ERoadDungeonStatus::NotPassed);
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

    // Passing the second stage brings the challenger. The next victory, over Painter Wren, must
    // not announce it again.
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
    // The challenger can be fought once; after the victory its control is dead.
    EXPECT_FALSE(player.canTap("onExtClicked"));

    player.sandbox().replyNext(road::msg::Reset, road::msg::ResetReply, u8{1});
    // The first round meets the scripted refusal, so the third stage, 103, and both resets stay.
    // In the second the sandbox answers by itself: back to 101, with 1 reset left.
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
    // Stops in the middle of the run to check that it cannot be committed yet.
    player.waitForText("13/40");
    EXPECT_FALSE(player.canTap("onCommitClicked"));
    player.shot("road_run");
    player.waitForText("end of the road", 30);
    player.expectText("40/40");
    player.shot("road_run_over");
    player.tapText("OK");
    player.tap("onCommitClicked");
    EXPECT_EQ(player.sandbox().requests(road::msg::EndRun).size(), 2u);

    // The run counts like fights by hand: the last stage is beaten afterwards, and a new run finds
    // nothing to do.
    tapStage("Champion Aurelia");
    player.expectText("already been beaten");
    player.tap("onAutomaticClicked");
    player.expectText("no stage left");
    player.wait(3);
    player.shot("road_end");
}

TEST_F(TrainerRoad, ARunMergesRewardsByKindAndEndsWithAReconnect)
{
    // The sandbox's start is replaced by a script, which leaves the progress messages to the test.
    player.sandbox().replyNext(road::msg::StartRun, road::msg::StartRunReply, u8{1});
    player.tap("onAutomaticClicked");
    // No partner has the id of the apple, so the second one gets no icon; nor must it count as an apple.
    const sandbox::Reward reward{.coin = 700, .badge = 40, .items = {{30101, 3}}, .partners = {{1060, 1}, {30101, 1}}};
    // The same reward comes twice and must be added up by kind: 700 + 700 coins, 40 + 40 badges, 3
    // + 3 apples, 1 + 1 of partner 1060. Mixing up partners and items would give 8 apples instead
    // of 6.
    for (const u8 stageId : Bytes{102, 150})
        player.push(road::msg::RunProgress, stageId, std::vector{reward.asMail()});
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"40/40", "1400", "80", "X6", "X2"}));
    // One icon for the apples and one for partner 1060, however many messages brought them.
    EXPECT_EQ(player.findAll<QOR_NodeIconUnit>().size(), 2u);

    // Were the reply to come, it would enable the button too.
    player.sandbox().withholdNext(road::msg::RunEnded);
    // Withholding comes first, so that the answer to the request sent after the reconnect is
    // certain to be caught.
    player.sandbox().dropLink();
    player.waitUntil([&] { return player.sandbox().requests(road::msg::EndRun).size() == 1; });
    player.tap("onCommitClicked");
    EXPECT_EQ(player.find<QOR_LayerAutomaticTrainer>(), nullptr);
}

TEST(TrainerRoadScreen, FitsATallOne)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::TrainerRoad);
    // Moves the road on without playing it, so that the tall screen is pictured at a later
    // stretch.
    player.sandbox().push(road::msg::InfoReply, u8{1}, u8{121}, u8{0}, u8{118});
    player.waitForText("Farmer Hob");
    player.shot("road_tall");
}

} // namespace
