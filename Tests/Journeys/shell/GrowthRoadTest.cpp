/*
 * Plays through the growth road's reward boxes, from a preview that cannot be claimed to a claim
 * that pays out once. Sandbox replies decide how a claim ends, and the tests then compare the
 * role's coins, the boxes that can still be tapped and the entrance on the home screen. The second
 * test clears the red mark first and the entrance after it.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_RewardLayer.h"
#include "Game/shell/header/QOR_RoleHeaderLayer.h"
#include "Game/shell/preview/PreviewIds.h"
#include "Game/shell/preview/QOR_FunctionUnlockPreview.h"
#include "Game/shell/preview/QOR_UnlockPreviewEntrance.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace msg = preview::msg;

TEST(GrowthRoad, ABoxIsPreviewedBeforeItsLevelAndClaimedOnceFromItOn)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& role) { role.setLevel(4); }});
    const Pick reached{.row = "World map"};
    player.open(FunctionType::UnlockPreview);
    // The role header is hidden while the road is open and has to be back once it closes, which
    // the end of this test checks.
    EXPECT_EQ(player.find<QOR_RoleHeaderLayer>(), nullptr);
    player.shot("growth_road_960");

    player.tap("onMenuBoxClicked", {.row = "Arena"});
    player.window<QOR_RewardLayer>();
    player.shot("growth_road_preview");
    player.tap("onCommitClicked");
    // Committing in a preview only closes it; no claim may reach the server for a box above the
    // role's level.
    EXPECT_TRUE(player.sandbox().requests(msg::Claim).empty());

    // A reply without its result grants nothing.
    player.sandbox().replyNext(msg::Claim, msg::ClaimReply, u8{2});
    player.tap("onMenuBoxClicked", reached);
    EXPECT_EQ(player.find<QOR_LayerIconRewardMore>(), nullptr);
    // The failed claim must leave reward 2 unclaimed, because the same box is tapped again below
    // for the real claim.
    EXPECT_TRUE(findFunction<QOR_FunctionUnlockPreview>()->checkRewardNotGet(2));

    // Read before the tap, since the tap itself sends the claim; the gain of 4000 is measured from
    // here.
    const auto coins = player.sandbox().role().coin;
    player.tap("onMenuBoxClicked", reached);
    player.window<QOR_LayerIconRewardMore>();
    player.shot("growth_road_claim");
    player.tap("onCommitClicked");
    EXPECT_EQ(player.sandbox().role().coin, coins + 4000);
    EXPECT_FALSE(player.canTap("onMenuBoxClicked", reached));

    player.tap("onBtnClose");
    player.window<QOR_RoleHeaderLayer>();
    EXPECT_TRUE(player.canTap("onMoreClicked"));
}

TEST(GrowthRoad, TheEntranceLosesItsMarkAndThenGoes)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    const auto* road = findFunction<QOR_FunctionUnlockPreview>();
    EXPECT_TRUE(road->checkRedPoint());
    player.open(FunctionType::UnlockPreview);
    player.shot("growth_road_1136");
    // These two boxes are the ones still to be claimed, so taking both clears the red mark while
    // the entrance itself stays.
    for (const char* milestone : {"A new face", "Expedition"}) {
        player.tap("onMenuBoxClicked", {.row = milestone});
        player.tap("onCommitClicked");
    }
    player.tap("onBtnClose");
    player.wait(1.1f);
    EXPECT_FALSE(road->checkRedPoint());
    EXPECT_NE(player.find<QOR_UnlockPreviewEntrance>(), nullptr);

    // Pushed without a request: the first byte is the reward, 10, and the second the result, where
    // 0 grants it. With that the entrance has to go.
    player.sandbox().push(msg::ClaimReply, u8{10}, u8{0});
    player.wait(1.2f);
    EXPECT_EQ(player.find<QOR_UnlockPreviewEntrance>(), nullptr);
}
