#include "Engine/loop/Loop.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/net/NSGameStatus.h"
#include "Game/shell/developer/NSCodeDebug.h"
#include "Game/shell/startup/QOR_LaunchLayerMain.h"
#include "QOR_GameApplication.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

TEST(Startup, TheDesignSizeFollowsTheWindowsShape)
{
    const std::pair<Size, Size> kCases[] = {
        {{720, 1280}, {640, 1136}}, {{1536, 2048}, {768, 1024}}, {{800, 1280}, {640, 1024}}, {{320, 480}, {640, 960}},
        {{320, 640}, {640, 1136}},  {{360, 480}, {640, 960}},    {{480, 640}, {768, 1024}}};
    for (const auto& [frame, design] : kCases)
        EXPECT_EQ(QOR_GameApplication::designSize(frame), design) << frame.width << " x " << frame.height;
}

TEST(Startup, ATripToTheBackgroundStopsTheLoopAndIsTimed)
{
    Pilot player(Start::Launch, {.screen = {640, 1136}});
    player.shot("first_scene_tall");
    player.application().onBackground();
    EXPECT_FALSE(engine::loop::isRunning());
    EXPECT_NEAR(NSGameStatus::gEnterBackgroundTimeStamp, Stage::kStartTime, 5);

    player.application().onForeground();
    player.application().onMemoryWarning();
    EXPECT_EQ(NSGameStatus::gEnterForgroundTimeStamp, NSGameStatus::gEnterBackgroundTimeStamp);
    player.logIn();
}

TEST(Startup, TheLaunchScreenLeadsToTheFirstSceneByATapOrByItself)
{
    Pilot player(Start::Launch, {.screen = {768, 1024}});
    for (const bool tapped : {true, false}) {
        engine::scenes::push(QOR_LaunchLayerMain::scene());
        player.expectText("Tap to start");
        if (tapped) {
            player.shotNow("launch_screen");
            player.tapAt({300, 300});
        } else {
            player.wait(5);
        }
        player.settle();
        EXPECT_FALSE(player.find<QOR_LaunchLayerMain>());
        EXPECT_TRUE(player.canTap("onLoginClicked"));
    }
}

TEST(Startup, TheDeveloperSceneShowsARuleWindowWithoutALogin)
{
    Pilot player(Start::Launch);
    engine::scenes::replace(NSCodeDebug::scene());
    player.window<QOR_LayerFunctionRule>();
}

} // namespace
