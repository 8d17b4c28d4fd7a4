/*
 * Plays the fishing window through the pilot, tapping its buttons as a player would, and checks
 * both the texts on show and the number of cast requests that reached the sandbox. The start
 * options set the VIP level and the casts left on the sandbox player. The tests cover single
 * casts, automatic casting down to the last one, and automatic casting ended by a refusal.
 */
#include "Game/commerce/fishing/QOR_CheckCaseLayerMain.h"
#include "Game/commerce/fishing/QOR_CheckCaseNodeReward.h"
#include "Game/commerce/fishing/QOR_FunctionCheckCase.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

PilotOptions angler(u8 vipLevel, u16 casts)
{
    return {.adjust = [=](sandbox::Player& p) {
        p.setVipLevel(vipLevel);
        p.role.discovery.value = casts;
    }};
}

TEST(Fishing, ACastShowsItsCatchAndAllowsTheNext)
{
    Pilot player(Start::Veteran, angler(0, 20));
    player.open(FunctionType::CheckCase);
    player.expectText("Casts left: 20/20");
    player.expectText("Next cast in 00:00");
    player.shot("fishing");

    player.tap("onCheckCaseClicked");
    player.window<QOR_CheckCaseNodeReward>();
    player.expectText("A catch!");
    player.wait(0.5f);
    player.shotNow("fishing_catch");
    player.expectText("Casts left: 19/20");
    player.waitUntil([&] { return !player.find<QOR_CheckCaseNodeReward>(); });
    player.tap("onCheckCaseClicked");
    player.waitUntil([&] { return !player.find<QOR_CheckCaseNodeReward>(); });
    EXPECT_EQ(player.sandbox().requests(fishing::msg::Cast).size(), 2u);

    // Below the VIP level there is no casting by itself.
    player.tap("onAotuFishingClicked");
    // The player has VIP level 0; the 2 is filled into the message as the level that is needed.
    player.expectText(fillMsg(fishing::text::AutoTooLowVip, 2));
}

TEST(Fishing, AutomaticCastingGoesOnUntilTheTimesRunOutThenOffersMore)
{
    Pilot player(Start::Veteran, angler(6, 3));
    player.open(FunctionType::CheckCase);
    player.tap("onAotuFishingClicked");
    player.waitForText("Casts left: 0/20", 20);
    player.waitForText("Restore discovery tries", 10);
    player.shot("fishing_offer");
    // Three casts were left, so exactly three requests go out; a fourth would mean that casting
    // went on at 0/20.
    EXPECT_EQ(player.sandbox().requests(fishing::msg::Cast).size(), 3u);
    EXPECT_FALSE(player.window<QOR_CheckCaseLayerMain>().isAutoFishing());
}

TEST(Fishing, ARefusedCastStopsAutomaticCasting)
{
    Pilot player(Start::Veteran, angler(6, 5));
    player.open(FunctionType::CheckCase);
    player.sandbox().replyNext(fishing::msg::Cast, fishing::msg::CastReply, u8{3});
    player.tap("onAotuFishingClicked");
    player.expectText(getMsg(fishing::text::LevelTooLow));
    // Gives automatic casting a second in which to send again, so that the count of 1 below shows
    // it has stopped.
    player.wait(1);
    EXPECT_EQ(player.sandbox().requests(fishing::msg::Cast).size(), 1u);
    EXPECT_FALSE(player.window<QOR_CheckCaseLayerMain>().isAutoFishing());
}

} // namespace
