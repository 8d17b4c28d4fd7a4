/*
 * Plays the family home and the buildings reached from it: raising levels, contributing in the
 * hall, signing in at the shrine, buying in the shop and fighting in the dungeon. A test usually
 * opens the home, enters a building by its place there, taps, and then compares the screen with
 * the client's family data. The sandbox holds the server's side; tests change its guild, queue a
 * single reply or push a message to reach refusals and stale states. Any such reply must be queued
 * before the tap that sends its request.
 */
#include "Sandbox/features/family/Buildings.h"

#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/family/buildings/QOR_LayerFamilyBuilding.h"
#include "Game/family/buildings/QOR_NodeFamilyBuilder.h"
#include "Game/family/buildings/QOR_NodeFamilyBuilding.h"
#include "Game/family/dungeon/QOR_LayerFamilyDungen.h"
#include "Game/family/dungeon/QOR_LayerFamilyPVE.h"
#include "Game/family/dungeon/QOR_NodeFamilyChapter.h"
#include "Game/family/dungeon/QOR_NodeFamilyDungen.h"
#include "Game/family/guild/QOR_FamilyBlessData.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/family/shop/QOR_LayerFamilyShop.h"
#include "Game/family/sign/QOR_LayerFamilyRegist.h"
#include "Sandbox/features/family/Guilds.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using namespace guild;

/// The buildings in the order in which they are read on the home screen.
enum Place { kHall, kDungeon, kShop, kSign, kBattle, kScience };

// The client's own view of the family, which can differ from the sandbox's guild until a message
// brings the two together. The lookup is dereferenced unchecked, so a player must be running.
QOR_FunctionFamily& family()
{
    return *findFunction<QOR_FunctionFamily>();
}

// Lets three seconds pass before the shot. That time counts for the game too, so it also runs down
// timers such as the shrine's wait.
void picture(Pilot& player, std::string_view name)
{
    player.wait(3);
    player.shot(name);
}

void openHome(Pilot& player)
{
    player.open(FunctionType::Family);
    player.window<QOR_LayerFamilyMain>();
}

// The place is used as the index of the tapped building, so the order of the enum must match the
// order on the screen. The home has to be open.
void enter(Pilot& player, Place place)
{
    player.tap("onBuilderClicked", {.nth = place});
}

/// Where the top of the chapter's stage list is drawn.
float topOfStages(Pilot& player)
{
    // Takes the highest upper edge among the stages, in world coordinates, so it changes when the
    // list is scrolled. With no stage found it stays 0.
    float top = 0;
    for (const QOR_NodeFamilyDungen* stage : player.findAll<QOR_NodeFamilyDungen>())
        top = std::max(top, stage->toWorld({0, stage->size().height}).y);
    return top;
}

TEST(GuildBuildings, EachShowsItsLevelAndTheLeaderRaisesOne)
{
    Pilot player(Start::Veteran);
    openHome(player);
    picture(player, "family_buildings");
    player.expectText("Lv.4");
    player.expectText("Lv.3");

    // The academy is never open, and only the shop and the shrine have the points for their next level.
    enter(player, kScience);
    player.expectText("The academy is still being planned.");
    ASSERT_TRUE(player.canTap("onLvUpClicked", {.nth = 1}));
    EXPECT_FALSE(player.canTap("onLvUpClicked", {.nth = 2}));

    // The dialog outlives the node that opened it, which a refresh under it replaces.
    player.tap("onLvUpClicked", {.nth = 0});
    player.expectText("Spend 3600 active points to raise this building to level 3?");
    picture(player, "family_building_raise");
    // Code 3 answers only the next raise. The message pushed after it redraws the home under the
    // open dialog and carries the present points, so the family can still pay when the raise is
    // tried again below.
    player.sandbox().replyNext(13344, 13345, u8{3});
    player.push(13343, u8{0}, u8{1}, u8{0}, family().getFamilyInfo().getActivePoint());
    player.tapText("Raise");
    player.expectText("The family needs more active points.");

    // Read after the refusal, which must have cost nothing, so that the difference is the price of
    // the one accepted raise.
    const u32 points = family().getFamilyInfo().getActivePoint();
    player.tap("onLvUpClicked", {.nth = 0});
    player.tapText("Raise");
    // The level arrives with the server's answer, so the points may be compared only after it has
    // changed.
    player.waitUntil([] { return family().getFamilyInfo().getShopLv() == 3; });
    EXPECT_EQ(family().getFamilyInfo().getActivePoint(), points - 3600);
    player.expectText(std::to_string(points - 3600));
    // Too few points are left for another level.
    EXPECT_FALSE(player.canTap("onLvUpClicked"));
}

/// The player's guild as the sandbox keeps it.
sandbox::Guild& guildOf(sandbox::Player& player)
{
    // This is the server's record: changing it sends nothing to the client by itself. The player
    // must belong to a guild, as the result is dereferenced unchecked.
    return *player.world().state<sandbox::Guilds>().of(player.role.id);
}

TEST(GuildBuildings, ARaiseThatTheServerRefusesSaysWhy)
{
    // The family changes on the server after the home was drawn, so the button is still there.
    const struct {
        std::function<void(sandbox::Guild&)> change;
        const char* text;
    } kCases[] = {{[](sandbox::Guild& guild) { guild.activePoints = 100; }, "The family needs more active points."},
                  {[](sandbox::Guild& guild) { guild.shopLevel = 5; }, "That building is at its highest level."}};
    // Each case gets a player of its own, so a change made to the guild for one cannot decide the
    // outcome of the next.
    for (const auto& [change, text] : kCases) {
        SCOPED_TRACE(text);
        Pilot player(Start::Veteran);
        openHome(player);
        player.sandbox().adjust([&change](sandbox::Player& role) { change(guildOf(role)); });
        player.tap("onLvUpClicked", {.nth = 0});
        player.tapText("Raise");
        player.expectText(text);
    }
}

TEST(GuildBuildings, AMemberSeesNoLevelUpAndAnUnbuiltBuildingIsGrey)
{
    // Level 0 stands for a building that is not built. It is set as part of the player's starting
    // state, so the home is drawn with it from the start.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& role) {
                     sandbox::seatAsMember(role);
                     guildOf(role).signLevel = 0;
                 }});
    openHome(player);
    EXPECT_FALSE(player.canTap("onLvUpClicked"));
    picture(player, "family_buildings_member");
    // A grey building still takes the tap; it answers with the reason instead of opening a window.
    enter(player, kSign);
    player.expectText("This building has not been built yet.");
}

/// A building whose parts the test may look at.
struct ShopProbe : QOR_NodeFamilyShopBuilder {
    using QOR_NodeFamilyBuilder::m_pNodeAnimate;
    using QOR_NodeFamilyBuilder::m_pNodeBottom;
    using QOR_NodeFamilyBuilder::m_pNodeUp;
};

TEST(GuildBuildings, ASecondRefreshLeavesABuildingAsTheFirstAndFollowsThePoints)
{
    Pilot player(Start::Veteran);
    openHome(player);
    // The probe is built apart from the home and never added to it, so nothing refreshes it but
    // the calls in this test.
    const auto shop = make<ShopProbe>();
    ASSERT_TRUE(shop->setFunctionInterface(&family()));
    // Kept from the first drawing. A refresh that moved the node from where it stands, rather than
    // from its layout position, would drift a little further each time.
    const engine::Vec2 bottom = shop->m_pNodeBottom->position();
    ASSERT_TRUE(shop->m_pNodeUp->isVisible());
    ASSERT_EQ(shop->m_pNodeAnimate->children().size(), 1u);

    // Nothing has changed since the first drawing, so the position must be the same and the
    // animation must be replaced, not added a second time.
    shop->onResetWnd();
    EXPECT_EQ(shop->m_pNodeBottom->position(), bottom);
    EXPECT_EQ(shop->m_pNodeAnimate->children().size(), 1u);
    EXPECT_TRUE(shop->m_pNodeUp->isVisible());

    // The raise goes while the family cannot pay for it, and comes back with the points.
    const u32 points = family().getFamilyInfo().getActivePoint();
    // The last field is the family's active points. With 0 the next level cannot be paid for, and
    // the second push gives back exactly the points read above.
    player.push(13343, u8{0}, u8{0}, u8{0}, u32{0});
    shop->onResetWnd();
    EXPECT_FALSE(shop->m_pNodeUp->isVisible());
    player.push(13343, u8{0}, u8{0}, u8{0}, points);
    shop->onResetWnd();
    EXPECT_TRUE(shop->m_pNodeUp->isVisible());
    EXPECT_EQ(shop->m_pNodeBottom->position(), bottom);
}

TEST(GuildBuildings, TheBattlegroundWaitsForItsOpeningAndForTheThirdLevel)
{
    // The opening is set from the sandbox's clock, 3600 seconds ahead, so the case does not depend
    // on the real time. Level 2 is just one short of the level 3 that is asked for.
    const struct {
        std::function<void(sandbox::Guild&, u32 now)> change;
        const char* text;
    } kCases[] = {{[](sandbox::Guild& guild, u32 now) { guild.openTime = now + 3600; }, "The battleground opens soon."},
                  {[](sandbox::Guild& guild, u32) { guild.level = 2; },
                   "The family must reach level 3 to take part in family battles."}};
    for (const auto& [change, text] : kCases) {
        SCOPED_TRACE(text);
        // The lambda refers to this round's case, which lives as long as the player does.
        Pilot player(Start::Veteran,
                     {.adjust = [&change](sandbox::Player& role) { change(guildOf(role), role.world().now()); }});
        openHome(player);
        enter(player, kBattle);
        player.expectText(text);
    }
}

TEST(GuildBuildings, TheHallTakesAContributionAndLogsIt)
{
    Pilot player(Start::Veteran);
    openHome(player);
    enter(player, kHall);
    player.window<QOR_LayerFamilyBuilding>();
    player.expectText("Arlo gave the family 10");
    picture(player, "family_hall");

    // Taken before the tap, so that the 10 of the first option can be checked both in the data and
    // on the screen.
    const u32 points = family().getFamilyInfo().getActivePoint();
    const std::string& self = instance<QOR_RoleData>().getRoleName();
    player.tap("onBuildingClicked", {.nth = 0});
    player.expectText("Done.");
    player.expectText(self + " gave the family 10");
    EXPECT_EQ(family().getFamilyInfo().getActivePoint(), points + 10);
    player.expectText(std::to_string(points + 10));
    picture(player, "family_hall_given");

    const struct {
        u8 code;
        const char* text;
    } kRefusals[] = {{1, "Only a member of the family may do that."}, {4, "You have no more contributions today."}};
    // Each code is queued for the one request that follows, so every tap meets its own refusal and
    // later taps are answered by the sandbox again.
    for (const auto& [code, text] : kRefusals) {
        player.sandbox().replyNext(13342, 13343, code);
        player.tap("onBuildingClicked", {.nth = 1});
        player.expectText(text);
    }

    // Two more use up the day's contributions, and every button goes grey.
    player.tap("onBuildingClicked", {.nth = 1});
    player.tap("onBuildingClicked", {.nth = 1});
    // The count falls only when the answers are in; looking at the buttons earlier could find them
    // still lit.
    player.waitUntil([] { return family().getHallInfo().getLeftBuildTimes() == 0; });
    EXPECT_FALSE(player.canTap("onBuildingClicked"));
}

TEST(GuildBuildings, OnATallScreenTheHallsOptionsStayUnderTheirTitleAndAboveTheLog)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    openHome(player);
    enter(player, kHall);
    player.window<QOR_LayerFamilyBuilding>();
    player.expectText("Arlo gave the family 10");
    picture(player, "family_hall_1136");

    // World y grows upwards, so an option is clear of the log when its bottom edge lies above the
    // top edge of the log's title.
    float logTitle = 0;
    for (const engine::Label* label : player.findAll<engine::Label>()) {
        if (label->text() == "Latest contributions")
            logTitle = label->worldBounds().top();
    }
    const std::vector<QOR_NodeFamilyBuilding*> options = player.findAll<QOR_NodeFamilyBuilding>();
    // Without this an empty list would pass, since the loop would have nothing to compare.
    ASSERT_FALSE(options.empty());
    for (const QOR_NodeFamilyBuilding* option : options)
        EXPECT_GT(option->worldBounds().bottom(), logTitle);
    // Being in the right place is not enough: the third option must also take a tap at this screen
    // height.
    player.tap("onBuildingClicked", {.nth = 2});
    player.expectText("Done.");
}

TEST(GuildBuildings, TheShrineSignsInShowsTheRewardsAndCountsDown)
{
    Pilot player(Start::Veteran);
    openHome(player);
    enter(player, kSign);
    player.window<QOR_LayerFamilyRegist>();
    player.expectText("Dara");
    player.expectText("Coins*5000, Evolution Stone*2");
    picture(player, "family_sign");

    // The refusal is used up by the first tap, and the button must stay usable after it, because
    // the second tap is the one that signs in.
    player.sandbox().replyNext(13359, 13360, u8{4});
    player.tap("onRegistClicked");
    player.expectText("Wait a little before signing in again.");

    player.tap("onRegistClicked");
    player.window<QOR_LayerIconRewardMore>();
    picture(player, "family_sign_reward");
    player.tapText("OK");
    // The log must name the player without the window being opened again.
    player.expectText(instance<QOR_RoleData>().getRoleName() + " signed in");
    player.expectText("20");
    EXPECT_FALSE(player.canTap("onRegistClicked"));
    picture(player, "family_sign_waiting");
    // The button is locked right after signing in, and has to be free again once these 61 seconds
    // and the three of the picture have passed.
    player.wait(61);
    EXPECT_TRUE(player.canTap("onRegistClicked"));
}

TEST(GuildBuildings, TheShopSellsOneAtATimeUntilNoneIsLeft)
{
    Pilot player(Start::Veteran);
    openHome(player);
    enter(player, kShop);
    player.window<QOR_LayerFamilyShop>();
    player.expectText("Evolution Stone");
    player.expectText("Slowpeg");
    player.expectText("Left: 1");
    EXPECT_FALSE(player.sees("Not on sale"));
    picture(player, "family_shop");
    EXPECT_FALSE(player.canTap("onBtnBuyClicked", {.row = "Refresh Token"}));

    // Goods that the shop's table does not know keep the layout's row and cannot be bought.
    player.tap("onCloseClicked");
    // The pairs are a goods number and how many are left; 999 is the unknown one. The list is
    // asked for when the shop opens, so the window is closed first and entered again.
    player.sandbox().replyNext(13350, 13351, u32{0}, std::vector<std::tuple<u16, u8>>{{1, 2}, {999, 3}},
                               std::vector<std::tuple<std::string, u16>>{});
    enter(player, kShop);
    player.expectText("Not on sale");
    EXPECT_FALSE(player.canTap("onBtnBuyClicked", {.nth = 1}));
    player.tap("onCloseClicked");
    // The invented list served one opening only. This one brings the sandbox's own goods back,
    // with Slowpeg among them.
    enter(player, kShop);

    // A refused purchase must leave the stock alone, since the next tap still has to find the one
    // Slowpeg.
    player.sandbox().replyNext(13354, 13355, u8{4});
    player.tap("onBtnBuyClicked", {.row = "Slowpeg"});
    player.expectText("You need more contribution.");

    player.tap("onBtnBuyClicked", {.row = "Slowpeg"});
    player.expectText("Bought.");
    player.expectText("Left: 0");
    EXPECT_FALSE(player.canTap("onBtnBuyClicked", {.row = "Slowpeg"}));
    // The whole request is two bytes, a 2 with the high byte first; no amount is sent along with
    // it.
    EXPECT_EQ(player.sandbox().requests(13354).back(), (sandbox::Bytes{0, 2}));
    picture(player, "family_shop_bought");
}

TEST(GuildBuildings, TheDungeonFightsWithABlessingAndComesBackToTheNextStage)
{
    Pilot player(Start::Veteran);
    openHome(player);
    enter(player, kDungeon);
    player.window<QOR_LayerFamilyPVE>();
    player.expectText("The Sunken Cellar (cleared)");
    player.expectText("The Burning Dunes (under way)");
    player.expectText("The Frozen Spire (locked)");
    picture(player, "family_dungeon");

    // Index 1 is the chapter under way, between the cleared one and the locked one.
    player.tap("onChapterClick", {.nth = 1});
    auto& chapter = player.window<QOR_LayerFamilyDungen>();
    player.expectText("0/3");
    picture(player, "family_dungeon_chapter");
    // Remembered before the fight and compared twice: on coming back from the battle, and after
    // the chapter has been closed and opened again.
    const float top = topOfStages(player);

    // Choosing a blessing shows its bonus; choosing it again takes it back.
    player.tap("onIconClick", {.nth = 0});
    // Blessings are known by the id of a role, and 0 means that none is chosen.
    const u32 chosen = family().getSelectBlessID();
    EXPECT_NE(chosen, 0u);
    player.expectText(std::to_string(family().getBlessBufByRoleID(chosen)->getAddAtr()) + "%");
    picture(player, "family_dungeon_blessed");
    player.tap("onIconClick", {.nth = 0});
    EXPECT_EQ(family().getSelectBlessID(), 0u);
    // The third tap chooses the blessing again, after one that chose it and one that took it back,
    // so the fight starts with it.
    player.tap("onIconClick", {.nth = 0});

    // The outcome has to be settled before the fight is asked for.
    player.decideNextFight(true);
    player.tap("onFightClick");
    auto& battle = player.window<QOR_BattleScene>();
    EXPECT_EQ(battle.getBattleInfo()->getBattleType(), BattleType::FamilyDungeon);
    player.finishBattle();
    player.tap("onOkClicked");
    player.window<QOR_LayerFamilyDungen>();
    // Compares addresses: the chapter window from before the fight must still be there, not a new
    // one put in its place.
    EXPECT_EQ(&player.window<QOR_LayerFamilyDungen>(), &chapter);
    // A win moves on by one stage and uses up the blessing, so its id leaves the list and the
    // bonus shown falls back to 0%.
    EXPECT_EQ(family().getNowDungeon(), sandbox::kCurrentStage + 1);
    EXPECT_EQ(std::ranges::count(family().getBlessIdList(), chosen), 0);
    player.expectText("1/3");
    player.expectText("0%");
    // The list stays where it was, and the windows below close as they did before the fight.
    EXPECT_EQ(topOfStages(player), top);
    picture(player, "family_dungeon_after_fight");
    player.tap("onCloseClicked");
    player.window<QOR_LayerFamilyPVE>();
    picture(player, "family_dungeon_back");
    player.tap("onChapterClick", {.nth = 1});
    player.window<QOR_LayerFamilyDungen>();
    EXPECT_EQ(topOfStages(player), top);

    // The same way back is tried after a defeat, where the result window stands between the battle
    // and the chapter.
    player.decideNextFight(false);
    player.tap("onFightClick");
    player.window<QOR_BattleScene>();
    player.finishBattle();
    player.window<QOR_ResultLayerLose>();
    picture(player, "family_dungeon_lost");
    player.tap("onCenterClicked");
    player.window<QOR_LayerFamilyDungen>();
    // Two closes, chapter then dungeon, must lead to the home. A window opened twice on the way
    // back would still be found here.
    player.tap("onCloseClicked");
    player.tap("onCloseClicked");
    EXPECT_EQ(player.find<QOR_LayerFamilyPVE>(), nullptr);
    player.window<QOR_LayerFamilyMain>();
}

TEST(GuildBuildings, AStaleBlessingIsDroppedAndNoLongerSent)
{
    Pilot player(Start::Veteran);
    openHome(player);
    enter(player, kDungeon);
    player.tap("onChapterClick", {.nth = 1});
    player.window<QOR_LayerFamilyDungen>();
    player.tap("onIconClick", {.nth = 0});
    const u32 chosen = family().getSelectBlessID();
    // Code 5 makes the chosen blessing stale. The client must then both clear the choice and take
    // the id off its list, or the next fight would send it again.
    player.sandbox().replyNext(13348, 13349, u8{5});
    player.tap("onFightClick");
    player.expectText("That blessing is no longer there.");
    EXPECT_EQ(family().getSelectBlessID(), 0u);
    EXPECT_EQ(std::ranges::count(family().getBlessIdList(), chosen), 0);
    player.expectText("0%");

    player.decideNextFight(true);
    player.tap("onFightClick");
    player.window<QOR_BattleScene>();
    // Four zero bytes are the id 0, no blessing. Only the latest request is looked at, as the
    // refused one before it still carried the chosen id.
    EXPECT_EQ(player.sandbox().requests(13348).back(), (sandbox::Bytes{0, 0, 0, 0}));
}

// The building meets the last chapter's level, but the chapter before is under way: its lock says so.
TEST(GuildBuildings, AChapterThatTheLevelAllowsSaysWhatElseItWaitsFor)
{
    Pilot player(Start::Veteran);
    openHome(player);
    enter(player, kDungeon);
    player.window<QOR_LayerFamilyPVE>();
    // Secures the ground for the test: below level 3 the lock would be explained by the level
    // alone, and the text would prove nothing about the chapter before.
    ASSERT_GE(family().getFamilyInfo().getPveLv(), 3);
    player.expectText("The Frozen Spire (locked)");
    player.expectText("Needs dungeon level 3\nand the chapter before cleared");
    picture(player, "family_dungeon_locked_ahead");
}

} // namespace
