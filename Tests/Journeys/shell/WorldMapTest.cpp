/*
 * Turns, enters and reopens the world map and checks which node it shows, what a low level locks
 * and when the entrance is marked. `installAllPlaces` puts a sample feature behind each place, so
 * entering one shows a plain "Feature" text with its number. It runs before the map opens. The
 * node entered last is remembered between openings.
 */
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Game/shell/world/QOR_WorldNodeEntrance.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"
#include "Game/shell/world/WorldIds.h"
#include "Tests/Journeys/shell/SampleFeature.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

using enum FunctionType;
using Place = SampleFeature<QOR_WorldNodeFunction>;

void installAllPlaces()
{
    for (const FunctionType type : world::kFunctions)
        Place::install(type);
}

PilotOptions atLevel(sandbox::u16 level)
{
    return {.adjust = [level](sandbox::Player& player) { player.setLevel(level); }};
}

} // namespace

TEST(WorldMap, TurnsFromEndToEndAndComesBackToTheLastNode)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    installAllPlaces();
    player.open(World);
    EXPECT_FALSE(player.canTap("onLeftClicked"));
    player.shot("world_1136");

    for (int turn = 0; turn < 6; ++turn)
        player.tap("onRightClikced");
    EXPECT_FALSE(player.canTap("onRightClikced"));
    player.wait(0.2f);
    EXPECT_NEAR(player.window<QOR_WorldNodeFunction>().worldPosition().x, 548, 1);
    player.tap("onLeftClicked");
    player.tap("onEnterClicked");
    player.expectText("Feature 502");

    // The map has to come back on 502, the node entered before, without any turning.
    player.open(World);
    player.shot("world_return");
    player.tap("onEnterClicked");
    player.expectText("Feature 502");
    player.open(Pvp);
    player.expectText("Feature 503");

    player.open(World);
    player.tap("onCloseClicked");
    player.window<QOR_LayerHome>();
}

TEST(WorldMap, OpensOnItsFirstNodeWithoutTheLastOneAndBarsWhatIsLocked)
{
    Pilot player(Start::Veteran, atLevel(12));
    installAllPlaces();
    // With `CheckCase` taken away the map opens on `Pvp`, which a level 12 player may enter.
    QOR_FunctionManager::getInstance()->deleteFunction(CheckCase);
    player.open(World);
    EXPECT_EQ(QOR_WorldLayerMain::m_nLastFunction, Pvp);
    EXPECT_TRUE(player.canTap("onEnterClicked"));
    player.shot("world_960");

    // A locked node can still be selected, but at level 12 it shows its level of 22 and offers no
    // way in.
    player.tap("onFunctionSelectedClicked", {.nth = 1});
    player.expectText("Opens at level 22");
    EXPECT_FALSE(player.canTap("onEnterClicked"));
    player.shot("world_locked");
}

TEST(WorldMap, TheEntranceIsMarkedOnlyForAnOpenFeatureWithSomethingToDo)
{
    Pilot player(Start::Veteran, atLevel(12));
    installAllPlaces();
    // Counts the sprites within the entrance after a short wait. Comparing two counts reveals the
    // mark without knowing which sprite it is.
    const auto spritesOnShow = [&player] {
        player.wait(0.7f);
        const Node& entrance = player.window<QOR_WorldNodeEntrance>();
        return std::ranges::count_if(player.findAll<Sprite>(), [&](Node* node) { return node->isInside(entrance); });
    };
    const auto unmarked = spritesOnShow();
    // `Crusade` is not open at level 12, so its news adds nothing. `Pvp` is open, and its news
    // adds exactly one sprite.
    Place::install(Crusade).hasNews = true;
    EXPECT_EQ(spritesOnShow(), unmarked);
    Place::install(Pvp).hasNews = true;
    EXPECT_EQ(spritesOnShow(), unmarked + 1);
}
