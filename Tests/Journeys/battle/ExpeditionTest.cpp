/*
 * Travels the expedition map as a player would: opening the road with keys, beating rivals,
 * emptying boxes, choosing gifts, and restarting or raising a fallen team. Most tests start from
 * atStage, which writes the server's state before the client loads it, and then tap stages by the
 * place their nodes have on the map. When a test changes the server's state later, it closes and
 * reopens the window so that the map shows the change. Requests are compared byte by byte, which
 * also shows when a tap should have sent nothing.
 */
#include "Sandbox/features/battle/Expedition.h"

#include "Game/battle/expedition/QOR_CrusadeLayerCardInfo.h"
#include "Game/battle/expedition/QOR_CrusadeLayerMain.h"
#include "Game/battle/expedition/QOR_CrusadeLayerSkip.h"
#include "Game/battle/expedition/QOR_CrusadeNewDay.h"
#include "Game/battle/expedition/QOR_CrusadeNodeChapter.h"
#include "Game/battle/expedition/QOR_CrusadeNodeEntrance.h"
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

namespace msg = expedition::msg;
using sandbox::Bytes;
using sandbox::Expedition;

/// A player who has opened the road and come as far as `stage`.
PilotOptions atStage(u16 stage, Size screen = {640, 960})
{
    // The new day is switched off so that its window does not cover the map, and the road is
    // opened so that tapping a stage does not ask for keys first. The stage is captured by value
    // because the function runs after this one has returned.
    return {.screen = screen, .adjust = [stage](sandbox::Player& player) {
                auto& road = player.state<Expedition>();
                road.newDay = false;
                road.open = true;
                road.current = stage;
            }};
}

// Searches the nodes now in the scene, so the stage must be on the part of the map that is built.
// A miss records a failure without ending the test and returns the origin, so a tap that follows
// lands there.
Vec2 placeOf(Pilot& player, int stage)
{
    for (const auto* node : player.findAll<QOR_CrusadeNodeChapter>()) {
        if (node->getCrusadeBattleID() == stage)
            return node->worldPosition();
    }
    ADD_FAILURE() << "the map does not show stage " << stage;
    return {};
}

void tapStage(Pilot& player, int stage)
{
    player.tapAt(placeOf(player, stage));
}

// Expects the rival's window to be open already. The outcome is decided before the fight is asked
// for, and the helper returns once the map is back in front.
void fightTo(Pilot& player, bool victory)
{
    player.decideNextFight(victory);
    player.tapText("Fight");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_CrusadeLayerMain>();
}

// Leaves the map and enters it again, so that it is built from the server's present state.
void reopen(Pilot& player)
{
    player.tap("onCloseClicked");
    player.open(FunctionType::Crusade);
}

} // namespace

TEST(Expedition, KeysOpenTheRoadToRivalsBoxesAndChoices)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    player.open(FunctionType::Crusade);
    player.window<QOR_CrusadeNewDay>();
    player.shot("expedition_new_day");
    player.tapText("Set out");
    player.shot("expedition_start");
    // The new day has been acknowledged, so its window must not greet the player a second time.
    reopen(player);
    EXPECT_EQ(player.find<QOR_CrusadeNewDay>(), nullptr);

    // Stage 2 lies ahead of the player and its tap must open nothing. Otherwise its window would
    // cover stage 1 and the next tap would miss.
    tapStage(player, 2);
    tapStage(player, 1);
    player.shot("expedition_keys");
    player.tapText("Open");
    player.expectText("Roadwardens");
    player.wait(3);
    player.shot("expedition_rival");
    // Read before the fight, so the count reflects the opening of the road alone.
    EXPECT_EQ(server.role().keyNumber, 20);
    fightTo(player, true);

    tapStage(player, 1);
    player.expectText("beaten this rival already");
    player.wait(3);
    // Taken after the fight and before the box, so that the difference is the box's content.
    const auto coins = server.role().coin;
    tapStage(player, 2);
    player.wait(0.5f);
    player.shotNow("expedition_box_opening");
    // A second tap half a second into the opening must not ask for the reward again; the single
    // request expected below proves it.
    tapStage(player, 2);
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("X2000");
    player.shot("expedition_box");
    player.tap("onCommitClicked");
    // The stage takes two bytes, high byte first, and the last byte is the choice, which is 0 for
    // a box.
    EXPECT_EQ(server.requests(msg::Reward), (std::vector<Bytes>{{0, 2, 0}}));
    EXPECT_EQ(server.role().coin, coins + 2000);

    tapStage(player, 3);
    fightTo(player, true);
    player.shot("expedition_shrine");
    tapStage(player, 4);
    // Nothing is chosen yet, and the choice cannot be confirmed until one is.
    EXPECT_FALSE(player.canTap("onCommitClicked"));
    player.tap("onCommitClickedOne");
    player.shot("expedition_choice");
    player.tap("onCommitClicked");
    player.expectText("Team bonus +5%");
    EXPECT_EQ(QOR_FunctionCrusade::today()->getAttrAdd(), 5);
}

TEST(Expedition, AChosenGiftIsTheOnlyOneShown)
{
    Pilot player(Start::Veteran, atStage(4));
    player.open(FunctionType::Crusade);
    tapStage(player, 4);
    player.tapText("Honey Pot");
    // The second tap replaces the first choice instead of adding to it, so the request below
    // carries only gift 3 for stage 4.
    player.tapText("Summoning Key");
    player.tap("onCommitClicked");
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Summoning Key");
    player.expectNoText("Honey Pot");
    EXPECT_EQ(player.sandbox().requests(msg::Reward).back(), (Bytes{0, 4, 3}));
}

TEST(Expedition, AFallenTeamIsOfferedItsRebirthUntilItTakesIt)
{
    Pilot player(Start::Veteran, atStage(21, {640, 1136}));
    player.open(FunctionType::Crusade);
    // The team has not fallen yet, so a rebirth is refused with a notice and costs nothing to try.
    player.tap("onRebornCliceked");
    player.expectText("needs no rebirth");
    player.wait(3);

    tapStage(player, 21);
    fightTo(player, false);
    player.expectText("Pay 30 gold to raise it again, 10% stronger");
    player.shot("expedition_rebirth");
    player.tapText("Cancel");
    player.shot("expedition_fallen");

    // Declining leaves the team fallen, so the same stage brings the offer back instead of the
    // rival. After the rebirth the tap at the end reaches the rival again.
    tapStage(player, 21);
    player.window<QOR_LayerDialogMessage>();
    player.tapText("Rebirth");
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("rises again");
    player.tap("onCommitClicked");
    tapStage(player, 21);
    player.window<QOR_CrusadeLayerCardInfo>();
}

TEST(Expedition, TheMapCentresTheCurrentStageAndRestartAsksUntilTheLastOne)
{
    Pilot player(Start::Veteran, atStage(1));
    auto& server = player.sandbox();
    player.open(FunctionType::Crusade);
    const auto moveTo = [&](u16 stage) {
        server.adjust(atStage(stage).adjust);
        reopen(player);
    };

    // The height of the view's centre on the screen. It is measured once, as the view keeps its
    // place each time the window is reopened.
    const float middle = player.window<TableView>().toWorld({0, player.window<TableView>().size().height / 2}).y;
    // Neighbouring stages such as 16 and 17, or 32 and 33, are both tried, so a jump in the layout
    // between them would show. None is so near an end of the map that it cannot be centred.
    for (const u16 stage : {u16{16}, u16{17}, u16{32}, u16{33}, u16{42}}) {
        moveTo(stage);
        EXPECT_NEAR(placeOf(player, stage).y, middle, 2) << stage;
        player.shot("expedition_stage_" + std::to_string(stage));
    }

    moveTo(45);
    player.tap("onRestartCliceked");
    player.shot("expedition_restart");
    player.tapText("Cancel");
    // Cancelling must leave the server untouched.
    EXPECT_TRUE(server.requests(msg::Reset).empty());

    moveTo(47);
    player.shot("expedition_end");
    // The map cannot scroll far enough to centre this stage and stops at the end of its range.
    EXPECT_EQ(player.window<TableView>().offset().y, player.window<TableView>().minOffset().y);
    // At stage 47 nothing is left to lose, so the restart happens without a question and the map
    // returns to its other end, offset 0.
    player.tap("onRestartCliceked");
    player.expectText("laid anew");
    EXPECT_EQ(player.window<TableView>().offset().y, 0);

    player.tap("onHelpClicked");
    player.window<QOR_LayerFunctionRule>().popWindow();
    player.tap("onAdjustFormationClicked");
    player.window<QOR_FormationLayerAdjust>();
    player.wait(3);
    player.shot("expedition_team");
}

TEST(Expedition, SkippingIsSwitchedOnPassesARivalAndEarnsEnergy)
{
    Pilot player(Start::Veteran, atStage(1));
    auto& server = player.sandbox();
    player.open(FunctionType::Crusade);
    player.tap("onSetSkipClicked");
    // Skipping is off to begin with, so choosing no changes nothing and sends nothing. The first
    // yes sends the one request and the second repeats what is already set.
    player.tap("onChooseNO");
    player.tap("onChooseYes");
    player.tap("onChooseYes");
    EXPECT_EQ(server.requests(msg::SetSkip), (std::vector<Bytes>{{1}}));
    player.tap("onCloseClick");

    tapStage(player, 1);
    player.tap("onSkipClicked");
    player.expectText("without a fight");
    player.tapText("Skip");
    player.expectText("You slip past");
    EXPECT_EQ(player.find<QOR_CrusadeLayerCardInfo>(), nullptr);

    player.wait(3);
    player.tap("onSetSkipClicked");
    player.expectText("Energy to collect: 2");
    player.shot("expedition_skipping");
    player.tapText("Collect");
    player.expectText("Energy to collect: 0");
    // Switching off is a real change and makes the second request. The yes at VIP 1 further down
    // is refused before it is sent, so the total stays at two.
    player.tap("onChooseNO");
    player.tap("onCloseClick");

    server.adjust([](sandbox::Player& role) { role.setVipLevel(1); });
    player.wait(3);
    player.tap("onSetSkipClicked");
    player.expectText("Collect from VIP 2");
    player.tap("onChooseYes");
    player.expectText("too low");
    EXPECT_EQ(server.requests(msg::SetSkip).size(), 2u);
}

TEST(Expedition, TenKeysMarkTheEntranceAndOpenTheRoad)
{
    // The road stays closed here, unlike in atStage, because the window that asks for keys is what
    // this test needs.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& role) { role.state<Expedition>().newDay = false; }});
    // One below the price and exactly the price. The button, the mark on the entrance and
    // checkList must all change at the same number.
    for (const u16 keys : {u16{9}, u16{10}}) {
        SCOPED_TRACE(keys);
        player.sandbox().adjust([keys](sandbox::Player& role) { role.role.keyNumber = keys; });
        player.open(FunctionType::Crusade);
        tapStage(player, 1);
        player.shot("expedition_keys_" + std::to_string(keys));
        EXPECT_EQ(player.canTap("onCommitClicked"), keys == 10);
        player.tapText("Back");
        player.tap("onCloseClicked");
        EXPECT_EQ(player.window<QOR_CrusadeNodeEntrance>().isActivated(), keys == 10);
        EXPECT_EQ(findFunction<QOR_FunctionCrusade>()->checkList(), keys == 10);
    }
}

TEST(Expedition, WithoutAListTheButtonsDoNothingAndARefusedOneLeaves)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    // The window opens but its list never comes. Waiting one second beyond the reply time makes
    // sure that it has stopped expecting one.
    server.withholdNext(msg::ListReply);
    player.open(FunctionType::Crusade);
    player.wait(QOR_ResWindow::kReplySeconds + 1);
    for (const char* button : {"onRestartCliceked", "onRebornCliceked", "onSetSkipClicked"})
        player.tap(button);
    EXPECT_EQ(player.find<QOR_LayerDialogMessage>(), nullptr);
    EXPECT_EQ(player.find<QOR_CrusadeLayerSkip>(), nullptr);

    // A list reply that starts with 1 is a refusal, which closes the window and returns to the
    // world.
    server.push(msg::ListReply, u8{1});
    player.window<QOR_WorldLayerMain>();
    player.expectText("Something went wrong");
}

TEST(Expedition, StagesAndCardsThatDoNotExistAreLeftOut)
{
    Pilot player(Start::Veteran, atStage(1));
    auto& server = player.sandbox();
    player.open(FunctionType::Crusade);

    using Card = std::tuple<u16, u16, u32, u8>;
    const u32 known = sandbox::partnerTypesOfStar(3).front();
    // Each card but the last must be dropped: the first two have places 0 and 7, outside the
    // range, and the third has an unknown partner type. The last stands in place 6 at level 14,
    // which leaves one icon.
    const std::vector<Card> cards{{0, 11, known, 0}, {0, 12, known, 7}, {0, 13, 999'999, 1}, {35, 14, known, 6}};
    // Five thousand million does not fit in 32 bits, so the power is shown in full only if it
    // stays 64 bits wide all the way.
    server.replyNext(msg::Opponent, msg::OpponentReply, u32{1}, "Pike", u8{0}, u32{0}, u64{5'000'000'000}, u16{9}, "",
                     cards);
    tapStage(player, 1);
    for (const char* text : {"5000000000", "No family", "LV14"})
        player.expectText(text);
    EXPECT_EQ(player.findAll<QOR_NodeIconUnit>().size(), 1u);
    player.tap("onCloseClick");

    server.adjust([](sandbox::Player& role) { role.state<Expedition>().stages.clear(); });
    reopen(player);
    EXPECT_FALSE(player.canTap("onChapterClicked"));
    // Both replies arrive although nothing was asked and there is no stage to apply them to. The
    // notice may appear, but no window may open.
    server.push(msg::OpenReply, u8{0});
    server.push(msg::RewardReply, u8{0}, u8{2});
    player.expectText("lies open");
    EXPECT_EQ(player.find<CrusadePopup>(), nullptr);
    EXPECT_EQ(player.find<QOR_LayerIconRewardMore>(), nullptr);
}
