/*
 * Drives the ranking window and the champion banner at home through a simulated player, with a
 * sandbox answering as the server. Each test builds its own Pilot, opens a screen and taps
 * handlers by name, then checks the visible text, the client's stored rows or the requests that
 * the sandbox received. Some tests also push server messages by hand to reach rarer states.
 */
#include "Game/arena/champion/QOR_RaceChampion.h"
#include "Game/arena/ranking/QOR_FunctionRanking.h"
#include "Game/arena/ranking/QOR_RankingLayerMain.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Sandbox/world/Rivals.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Writer;

// Encodes one entry of a ranking list. The first entry of a list message is the player's own
// standing and the rows to show follow it, so a message needs two entries before a row appears.
Writer row(u8 place, u32 roleId, std::string_view name)
{
    // The power does not fit 32 bits: cut to that width, 5000000001 would read 705032705 and the
    // check for the full number would fail.
    return Writer().put(place, roleId, u16{44}, name, u32{0}, u8{1}, u64{5'000'000'001}, u64{77}, "");
}

} // namespace

TEST(Rankings, ShowsAllFourListsAndAPlayersLineup)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Ranking);
    const auto requests = player.sandbox().requests(13701);
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_EQ(requests.back(), (sandbox::Bytes{3, 1, 0, 50}));
    EXPECT_FALSE(player.canTap("onPowerClicked"));
    player.shot("ranking_power");

    const sandbox::Rival& best = sandbox::rivals().front();
    player.tap("onDungeonClicked");
    player.shot("ranking_stars");
    player.tap("onLevelClicked");
    player.expectText("Lv.66");
    player.shot("ranking_level");
    player.tap("onArenaClicked");
    player.expectText(best.family);
    player.expectText(std::to_string(best.side.power()));
    player.shot("ranking_arena");

    player.tap("onIconClicked", {.row = best.side.name});
    player.window<QOR_FormationLayerMain>();
    EXPECT_EQ(player.sandbox().requests(10442).back(), sandbox::encode(best.id, u16{0}));
    player.tap("onCloseClicked");
    player.tap("onCloseClicked");
    player.window<QOR_LayerHome>();
}

TEST(Rankings, EqualsInALevelOrStarsListStandByPower)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Ranking);
    const auto& ranking = *findFunction<QOR_FunctionRanking>();
    for (const auto page : {ranking::Page::Level, ranking::Page::Dungeon}) {
        const auto& rows = ranking.getRankingDataByType(page);
        // Without this the loop below could pass on a list of one row or none, having compared
        // nothing.
        ASSERT_GT(rows.size(), 10u);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const QOR_RankingData& above = *rows[i - 1];
            const QOR_RankingData& below = *rows[i];
            const auto key = [page](const QOR_RankingData& row) {
                return page == ranking::Page::Level ? u64{row.getRoleLevel()} : row.getDungeonStarNum();
            };
            SCOPED_TRACE(below.getRoleName());
            // Equals do not share a rank: two players of the same level stand at, say, 4 and 5.
            EXPECT_EQ(below.getRoleRank(), above.getRoleRank() + 1);
            EXPECT_GE(key(above), key(below));
            if (key(above) == key(below)) {
                EXPECT_GE(above.getRoleFightPower(), below.getRoleFightPower());
            }
        }
    }
}

TEST(Rankings, AListReplacesItsOwnPageAtTheNextTurnUnlessItIsEmpty)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::Ranking);
    player.shot("ranking_1136");
    auto& server = player.sandbox();
    server.push(13702, u8{0}, u8{1}, std::vector{row(0, 1, "Own entry"), row(1, 2, "Highest")});
    server.push(13702, u8{0}, u8{1}, u16{0});
    server.push(13702, u8{4}, u8{1}, std::vector{row(0, 1, "Own entry"), row(1, 2, "Stray")});
    // An own entry alone still counts as a list, so the power page loses its rows at the next
    // turn, whereas the message with a count of 0 above leaves the level page's new rows standing.
    player.push(13702, u8{1}, u8{1}, std::vector{row(7, 1, "Own entry")});
    EXPECT_TRUE(player.canTap("onIconClicked"));

    player.tap("onLevelClicked");
    // "Unranked" stems from the own entry's place 0. The power list's own entry has place 7, so
    // the word is gone there.
    for (const char* text : {"Highest", "5000000001", "No family", "Unranked"})
        player.expectText(text);
    EXPECT_FALSE(player.sees("Own entry"));
    player.tap("onPowerClicked");
    EXPECT_FALSE(player.canTap("onIconClicked"));
    EXPECT_FALSE(player.sees("Unranked"));
}

TEST(Rankings, TheOwnRowIsNoFriendAndLeadsToTheTeam)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Ranking);
    const Writer own = row(1, player.sandbox().role().id, "Myself");
    // Sent twice, the entry serves as the own standing and also as a row of the arena list.
    player.sandbox().push(13702, u8{2}, u8{1}, std::vector{own, own});
    player.push(11709, u8{6});
    player.expectText("You are friends already");
    player.wait(3);

    player.tap("onArenaClicked");
    player.tap("onAddFriendClicked");
    player.expectText("cannot befriend yourself");
    player.tap("onIconClicked");
    EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::Formation);
    EXPECT_TRUE(player.sandbox().requests(10442).empty());
}

TEST(Champion, ShowsOnTheHomeBannerWhileThereIsOne)
{
    Pilot player(Start::Veteran);
    const sandbox::Rival& champion = sandbox::rivals().front();
    player.waitForText(champion.side.name, 30);
    player.expectText("Family: " + champion.family);
    player.shot("champion");

    // Pushes a champion, then visits the ranking and closes it, so that home is shown again with
    // the new data.
    const auto homeAfter = [&](u32 roleId) {
        player.sandbox().push(13434, roleId, "Loner", u8{1}, u32{0}, u64{9}, "");
        player.open(FunctionType::Ranking);
        player.tap("onCloseClicked");
    };
    homeAfter(5);
    player.expectText("Family: None");
    // Role id 0 means that there is no champion, even though the message still carries a name.
    homeAfter(0);
    player.expectText("The crown is waiting");
}
