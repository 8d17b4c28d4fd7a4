/*
 * Plays the guild battle from the family's home: signing up, the map of cannons, the all-in, the
 * ranks, the replays and the result. Each test first puts the battle into a stage on the sandbox's
 * side, and the client picks the window to open from that stage. The tests then tap, force or hold
 * back single answers by message number, and check the texts, the windows and the number of info
 * requests. A new battle info replaces the open window with another, so references to windows and
 * builders do not outlive it.
 */
#include "Sandbox/features/family/GuildBattle.h"

#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/family/battle/QOR_FamilyBattleLayerAttack.h"
#include "Game/family/battle/QOR_FamilyBattleLayerFight.h"
#include "Game/family/battle/QOR_FamilyBattleLayerRank.h"
#include "Game/family/battle/QOR_FamilyBattleLayerReplayLog.h"
#include "Game/family/battle/QOR_FamilyBattleLayerResult.h"
#include "Game/family/battle/QOR_FamilyBattleLayerSign.h"
#include "Game/family/battle/QOR_FamilyBattleNodeBuilder.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/social/chat/QOR_LayerChatMain.h"
#include "Sandbox/features/family/Guilds.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using namespace guild;

// Position of the building among those on the family's home that share one callback, counted from
// 0.
constexpr int kBattleBuilding = 4;
// The request for the state of the battle. Here an answer has the number of its request plus one:
// 20703 is answered by 20704, 20709 by 20710.
constexpr MessageId kInfo = 20703;

// FamilyTest.cpp defines helpers of the same names; the unnamed namespace keeps the two sets apart
// when both are linked.
QOR_FunctionFamily& family()
{
    return *findFunction<QOR_FunctionFamily>();
}

void picture(Pilot& player, std::string_view name)
{
    player.wait(3);
    player.shot(name);
}

/// The guild battle of the player's family in that stage, opened from the guild home.
void openBattle(Pilot& player, u8 stage, u32 secondsLeft)
{
    // The stage has to be set before the family is opened. It decides the window: 1 opens the
    // sign-up, 3 and 4 the map, 0 the result.
    player.sandbox().adjust([=](sandbox::Player& role) { sandbox::setGuildBattle(role, stage, secondsLeft); });
    player.open(FunctionType::Family);
    player.window<QOR_LayerFamilyMain>();
    player.tap("onBuilderClicked", {.nth = kBattleBuilding});
}

// Counts every info request so far, including those sent while opening. Tests therefore take the
// count first and compare the difference.
std::size_t infoRequests(Pilot& player)
{
    return player.sandbox().requests(kInfo).size();
}

/// The builder of that participant on the map.
QOR_FamilyBattleNodeBuilder& builder(Pilot& player, u32 roleId)
{
    // The map is looked up on each call because a new battle info puts another one in its place; a
    // builder must not be kept across that.
    auto& map = player.window<QOR_FamilyBattleLayerFight>();
    for (const auto& one : map.getBuilders()) {
        if (one->getRoleId() == roleId)
            return *one;
    }
    // ADD_FAILURE() marks the test as failed but lets it run on, so a builder still has to be
    // returned; the first one stands in.
    ADD_FAILURE() << "no builder of " << roleId;
    return *map.getBuilders().front();
}

/// Taps the participant's cannon.
void choose(Pilot& player, u32 roleId)
{
    // Walks the builder's tree with a stack of its own and taps the first menu item it meets. The
    // last child pushed is looked at first, so with several items in a builder the later branch
    // wins.
    std::vector<engine::Node*> open{&builder(player, roleId)};
    while (!open.empty()) {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* item = dynamic_cast<engine::MenuItem*>(node))
            return (void)player.tap(*item);
        for (const auto& child : node->children())
            open.push_back(child.get());
    }
    ADD_FAILURE() << "the cannon of " << roleId << " has nothing to tap";
}

// Ids of the rivals that the sandbox puts into the battle; builder() compares them with the role
// id of each cannon.
constexpr u32 kGrimTusk = 9001;
constexpr u32 kAshVane = 9002;
constexpr u32 kKellStone = 9003;
constexpr u32 kMiraFrost = 9004;

TEST(GuildBattle, TheLeaderSignsUpAndTheStageEndsIntoTheNext)
{
    Pilot player(Start::Veteran);
    openBattle(player, 1, 30);
    player.window<QOR_FamilyBattleLayerSign>();
    player.expectText("Sign-up is open");
    picture(player, "family_battle_sign");

    // Only the next answer is forced. The first tap is therefore refused, and the second gets the
    // sandbox's real answer and succeeds.
    player.sandbox().replyNext(20717, 20718, u8{3});
    player.tap("onBtnSignClicked");
    player.expectText("Sign-up is closed.");
    player.tap("onBtnSignClicked");
    player.expectText("Your family has signed up.");
    EXPECT_FALSE(player.canTap("onBtnSignClicked"));
    picture(player, "family_battle_signed");

    player.tap("onBtnRewardClicked");
    player.window<QOR_FamilyBattleLayerReward>();
    player.expectText("Winners");
    picture(player, "family_battle_reward");
    player.tap("onCloseClick");

    // The countdown's end asks once, and the next stage's window takes the place of this one.
    const auto& before = player.window<QOR_FamilyBattleLayerSign>();
    const std::size_t asked = infoRequests(player);
    // The stage was set to last 30 seconds, part of which the steps above have used, so a limit of
    // 40 leaves room.
    player.waitUntil([&] { return player.find<QOR_FamilyBattleLayerSign>() != &before; }, 40);
    // Gives a second request time to appear, so that the exact count below would catch one.
    player.wait(2);
    EXPECT_EQ(infoRequests(player), asked + 1);
    const auto& after = player.window<QOR_FamilyBattleLayerSign>();
    EXPECT_NE(&before, &after);
    player.expectText("Finding a rival family");
    picture(player, "family_battle_matching");
}

TEST(GuildBattle, AFamilyOutOfTheBattleWaitsForTheNextSignUp)
{
    Pilot player(Start::Veteran);
    player.sandbox().adjust([](sandbox::Player& role) {
        sandbox::setGuildBattle(role, 3, 3600);
        // Cleared after setGuildBattle() has set up the battle. Stage 3 opens the map for a family
        // that takes part; without the sign-up the same stage opens the waiting window.
        role.state<sandbox::GuildBattle>().signedUp = false;
    });
    player.open(FunctionType::Family);
    player.tap("onBuilderClicked", {.nth = kBattleBuilding});
    player.window<QOR_FamilyBattleLayerSign>();
    player.expectText("Your family is not in this battle");
    player.expectText("Wait for the next battle.");
    picture(player, "family_battle_waiting");
}

TEST(GuildBattle, TheMapInspectsAndAttacksARival)
{
    Pilot player(Start::Veteran);
    openBattle(player, 3, 3600);
    auto& map = player.window<QOR_FamilyBattleLayerFight>();
    EXPECT_FALSE(map.isOwnSideShown());
    player.expectText("Iron Wolves");
    // Rivals that were not inspected have their names hidden; the inspection below uncovers one.
    player.expectText("Unknown");
    picture(player, "family_battle_map_rivals");

    player.tap("onBtnInspectClicked");
    player.expectText("Choose a cannon first.");

    // The name shows once the scout's effect has played.
    choose(player, kGrimTusk);
    player.tap("onBtnInspectClicked");
    player.waitUntil([&] { return builder(player, kGrimTusk).isUnveiled(); });
    // Taken while the effect still plays. picture() would wait three seconds first and miss it.
    player.shotNow("family_battle_inspecting");
    player.waitForText("Grim Tusk", 4);
    player.tap("onBtnInspectClicked");
    player.expectText("That cannon is known already.");

    // A refused inspection leaves the cannon free to show what comes next.
    choose(player, kMiraFrost);
    player.sandbox().replyNext(20707, 20708, u8{1});
    player.tap("onBtnInspectClicked");
    player.expectText("Inspections are not open now.");
    EXPECT_FALSE(builder(player, kMiraFrost).isWaitingForAnimation());

    // The bar drops with the push that follows the shot.
    choose(player, kGrimTusk);
    player.tap("onBtnAttackClicked");
    // The shot and the push that lowers the bar come one after the other, so the text is checked
    // only once the cannon has stopped waiting.
    player.waitUntil([&] { return !builder(player, kGrimTusk).isWaitingForAnimation(); }, 5);
    player.expectText("70/100");
    picture(player, "family_battle_attacked");

    choose(player, kKellStone);
    player.tap("onBtnAttackClicked");
    player.expectText("That cannon is too weak to attack.");
    choose(player, kMiraFrost);
    // Kell Stone is refused without a prepared answer, Mira Frost by a forced one. The second case
    // also checks that a refused attack does not leave the cannon waiting.
    player.sandbox().replyNext(20709, 20710, u8{3});
    player.tap("onBtnAttackClicked");
    player.expectText("That cannon is too weak to attack.");
    EXPECT_FALSE(builder(player, kMiraFrost).isWaitingForAnimation());

    // One attack at a time.
    choose(player, kAshVane);
    // Without its answer the first attack stays pending, so the second tap finds it still under
    // way.
    player.sandbox().withholdNext(20710);
    player.tap("onBtnAttackClicked");
    player.tap("onBtnAttackClicked");
    player.expectText("Your last attack is still on its way.");

    player.tap("onBtnSelfClicked");
    player.tap("onBtnOppoClicked");
    EXPECT_FALSE(map.isOwnSideShown());
    player.tap("onBtnSelfClicked");
    EXPECT_TRUE(map.isOwnSideShown());
    player.expectText(family().getFamilyInfo().getFamilyName());
    picture(player, "family_battle_map_own");

    // New participants while the map is open: the next map takes over from this one.
    QOR_FunctionFamily::cs_family_battle_info();
    player.settle();
    EXPECT_NE(&player.window<QOR_FamilyBattleLayerFight>(), &map);
}

TEST(GuildBattle, APlainMemberMayNotInspect)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& role) { sandbox::seatAsMember(role); }});
    player.sandbox().adjust([](sandbox::Player& role) { sandbox::setGuildBattle(role, 3, 3600); });
    player.open(FunctionType::Family);
    player.tap("onBuilderClicked", {.nth = kBattleBuilding});
    player.window<QOR_FamilyBattleLayerFight>();
    // A cannon is chosen first; otherwise the tap would only ask for one, and the title would not
    // be put to the test.
    choose(player, kGrimTusk);
    player.tap("onBtnInspectClicked");
    player.expectText("Only the leader, the assistant and administrators may inspect.");
}

TEST(GuildBattle, TheRanksAndTheLogReplayAFight)
{
    Pilot player(Start::Veteran);
    openBattle(player, 3, 3600);
    player.tap("onBtnChatClicked");
    player.window<QOR_LayerChatMain>();
    player.tap("onCloseClick");

    player.tap("onBtnRankClicked");
    player.window<QOR_FamilyBattleLayerRank>();
    player.expectText("Sable Moon");
    picture(player, "family_battle_ranks");
    // The notice bar stays out of the way of the list.
    QOR_Window& noticeBar = *QOR_SceneMain::getCurrentInstance()->getSystemMsgLayer();
    EXPECT_FALSE(noticeBar.isVisible());
    player.tap("onMenuClose");
    EXPECT_TRUE(noticeBar.isVisible());

    player.tap("onBtnLogClicked");
    player.window<QOR_FamilyBattleLayerReplayLog>();
    player.expectText("Ash Vane");
    picture(player, "family_battle_log");
    // The forced answer serves one tap only, so the second tap on the same row gets the real
    // replay and opens the battle.
    player.sandbox().replyNext(20715, 20716, u8{1});
    player.tap("onMenuReplayClicked", {.nth = 0});
    player.expectText("That replay is no longer kept.");
    player.tap("onMenuReplayClicked", {.nth = 0});
    auto& battle = player.window<QOR_BattleScene>();
    EXPECT_EQ(battle.getBattleInfo()->getBattleType(), BattleType::FamilyBattle);
    player.finishBattle();
    player.shot("family_battle_replay_result");
    player.tapText("Close");

    // Back from the replay, each window closes to the one below, with the header as before.
    player.window<QOR_FamilyBattleLayerReplayLog>();
    EXPECT_FALSE(QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible());
    EXPECT_FALSE(noticeBar.isVisible());
    player.tap("onMenuClose");
    EXPECT_TRUE(noticeBar.isVisible());
    player.window<QOR_FamilyBattleLayerFight>();
    picture(player, "family_battle_after_replay");
    player.tap("onCloseClicked");
    player.window<QOR_LayerFamilyMain>();
    EXPECT_FALSE(QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible());
}

TEST(GuildBattle, TheAllInPanelFightsAndCoolsDown)
{
    Pilot player(Start::Veteran);
    openBattle(player, 4, 3600);
    player.window<QOR_FamilyBattleLayerFight>();
    player.expectText("The battle ends in");
    picture(player, "family_battle_allin_map");

    // A fallen cannon cannot be taken on.
    choose(player, kAshVane);
    player.window<QOR_FamilyBattleLayerAttack>();
    EXPECT_FALSE(player.canTap("onCommitClicked"));
    player.tap("onCloseClick");

    choose(player, kMiraFrost);
    player.window<QOR_FamilyBattleLayerAttack>();
    player.expectText("Inspect this cannon to see its fights.");
    picture(player, "family_battle_panel");
    player.sandbox().replyNext(20711, 20712, u8{4});
    player.tap("onCommitClicked");
    player.expectText("The all-in is cooling down.");

    // Must come before the tap that starts the fight, which would otherwise be decided without it.
    player.decideNextFight(true);
    player.tap("onCommitClicked");
    auto& battle = player.window<QOR_BattleScene>();
    EXPECT_EQ(battle.getBattleInfo()->getBattleType(), BattleType::FamilyBattle);
    player.finishBattle();
    player.tapText("Close");
    player.window<QOR_FamilyBattleLayerAttack>();
    // Matches any time from 04:50 to 04:59, so the seconds spent on closing the battle do not
    // break the check.
    player.expectText("04:5");
    EXPECT_FALSE(player.canTap("onCommitClicked"));
    picture(player, "family_battle_cooling");

    // Out of both lists there is no action to spend.
    player.sandbox().adjust([](sandbox::Player& role) { sandbox::leaveGuildBattleLists(role); });
    // The change above is known only to the sandbox until the client asks for the battle again.
    // The answer also replaces the map, so the cannon has to be chosen anew.
    QOR_FunctionFamily::cs_family_battle_info();
    player.settle();
    choose(player, kGrimTusk);
    // Outlasts the cooldown of about five minutes. While it runs the button takes no tap, and the
    // message about actions could not appear.
    player.wait(301);
    player.tap("onCommitClicked");
    player.expectText("You have no action left for an all-in.");
}

TEST(GuildBattle, TheResultShowsBothSidesAndAReconnectAsksAgain)
{
    Pilot player(Start::Veteran);
    openBattle(player, 0, 20);
    player.window<QOR_FamilyBattleLayerResult>();
    player.expectText("Iron Wolves");
    player.expectText("Grim Tusk");
    picture(player, "family_battle_result");

    // The countdown runs out while the answer is lost; a reconnect lets it ask again.
    player.sandbox().withholdNext(20704);
    const std::size_t asked = infoRequests(player);
    player.wait(21);
    EXPECT_EQ(infoRequests(player), asked + 1);
    // One more second shows that the request is not repeated while its answer is still awaited.
    player.wait(1);
    EXPECT_EQ(infoRequests(player), asked + 1);
    player.sandbox().dropLink();
    // Waits for a count above asked + 1, the request already lost. This time the answer arrives,
    // and the sign-up takes the place of the result.
    player.waitUntil([&] { return infoRequests(player) > asked + 1; }, 20);
    player.window<QOR_FamilyBattleLayerSign>();
    player.expectText("Sign-up is open");
}

} // namespace
