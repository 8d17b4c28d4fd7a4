#include "Game/commerce/levelrush/QOR_FunctionLevelRush.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

TEST(LevelRush, ShowsTheOpeningDayAndCountsDownUntilItCloses)
{
    Pilot player(Start::Veteran);
    auto& rush = *findFunction<QOR_FunctionLevelRush>();
    // The end is fixed on the server's clock when the reply arrives, a moment after the login.
    EXPECT_NEAR(rush.getTimeRemain(), 3 * 24 * 3600, 2);
    player.open(FunctionType::LevelRush);
    player.expectText("The server opened on");
    player.expectText("2024-6-8");
    player.expectText("3");
    player.shot("level_rush");
    player.wait(2);
    EXPECT_LT(rush.getTimeRemain(), 3 * 24 * 3600u);
    player.expectText("2d 23h 59m 5");
    player.tap("onBtnConfirmClick");

    player.push(11967, serverTime() - 8 * 24 * 3600, u32{0});
    EXPECT_FALSE(rush.getIsOpened());
    EXPECT_EQ(rush.getTimeRemain(), 0u);
    // Closed, it opens only by another road, and shows a clock of 0.
    QOR_SceneMain::getCurrentInstance()->pushDetailWindow(rush.createMainWindow({}));
    player.expectText("0d 00h 00m 00s");
    player.shot("level_rush_closed");
    player.tap("onBtnCloseClick");
    player.push(11967, u32{0}, u32{1});
    player.wait(3);
    EXPECT_EQ(rush.getTimeRemain(), 0u);
}

} // namespace
