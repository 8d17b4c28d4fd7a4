/*
 * Opens the recharge ranking and checks its rows, the player's own record, the countdown and the
 * way to the recharge shop. The second test moves the end of the event by pushing message 11975
 * with new start and end times, and checks that the entrance, the open check and the clock all
 * follow the latest push.
 */
#include "Game/commerce/rechargeranking/QOR_FunctionRechargeRanking.h"
#include "Game/commerce/rechargeranking/QOR_RechargeRankingEntrance.h"
#include "Game/commerce/rechargeranking/QOR_RechargeRankingLayerMain.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

TEST(RechargeRanking, ShowsTheOwnLineTheRowsTheCountdownAndTheRewards)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::RechargeRanking);
    player.expectText("Goldbeard");
    player.expectText("Wanderer");
    player.expectText("Ends in");
    player.expectText("5d 23h 59m");
    player.shot("recharge_ranking");
    const auto& ranking = *QOR_FunctionRechargeRanking::getInstance();
    EXPECT_EQ(ranking.getRanking().size(), 6u);
    EXPECT_EQ(ranking.getOwnRecord().getName(), "Wanderer");
    // The table counts its rows from 1 without a gap, the player's own among them; the ranks that nobody holds
    // come after them, for the rewards.
    std::vector<unsigned> shown;
    // Lines without a name stand for ranks that nobody holds. Of the six lines, five have a name
    // and the sixth is kept for its reward.
    std::vector<unsigned> unheld;
    for (const auto& line : ranking.getRanking()) {
        (line->getName().empty() ? unheld : shown).push_back(line->getRank());
        if (line->getName() == "Wanderer") {
            EXPECT_EQ(line->getRank(), ranking.getOwnRecord().getRank());
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(unheld, testing::ElementsAre(6));

    player.tap("onShowRewardClicked");
    player.expectText("Rewards of the ranks");
    player.shot("recharge_ranking_rewards");
    player.tap("onCloseClicked", {.nth = 0});
    player.tap("onJumpToRecharge");
    player.window<QOR_RechargeShopLayerMain>();
}

TEST(RechargeRanking, AfterTheEndTheEntranceSaysSoAndTheClockStaysAtZero)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Home);
    // The icon stays until the home screen is built again; the ranking has ended meanwhile.
    auto* entrance = player.find<QOR_RechargeRankingEntrance>();
    ASSERT_TRUE(entrance);
    // The answer to the next 11974 request carries the same past end as the push, so asking again
    // cannot bring the event back to life.
    player.sandbox().replyNext(11974, 11975, serverTime() - 100, serverTime() - 1, u16{0});
    player.push(11975, serverTime() - 100, serverTime() - 1, u16{0});
    entrance->onEntranceClicked();
    player.settle();
    player.expectText("This event is not running.");

    player.push(11975, serverTime() - 100, serverTime() - 1, u16{0});
    EXPECT_FALSE(QOR_FunctionRechargeRanking::getInstance()->checkOpen());
    // An end two seconds ahead lets the window open; the next push then moves the end into the
    // past while the window is on show. The time left would be -5 seconds, and the clock must show
    // zero instead.
    player.push(11975, serverTime() - 100, serverTime() + 2, u16{0});
    player.open(FunctionType::RechargeRanking);
    player.push(11975, serverTime() - 100, serverTime() - 5, u16{0});
    player.wait(2);
    player.expectText("0d 00h 00m");
}

} // namespace
