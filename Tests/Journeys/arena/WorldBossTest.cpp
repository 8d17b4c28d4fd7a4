/*
 * Plays the world boss through its windows as a player would: a test taps named handlers, the game
 * sends its requests to a sandbox server, and the test then checks the texts on screen, the boss
 * controller and the requests that the sandbox recorded. A refusal is scripted with replyNext
 * before the tap that sends the request. Changes on the server go through onServer, which lets the
 * client settle before anything is checked. Two tests build their own Pilot because they need
 * other start options than the fixture's.
 */
#include "Sandbox/features/arena/WorldBoss.h"

#include "Game/arena/boss/QOR_FunctionWorldBoss.h"
#include "Game/arena/boss/QOR_WorldBossLayerAddBuffer.h"
#include "Game/arena/boss/QOR_WorldBossLayerDamageRank.h"
#include "Game/arena/boss/QOR_WorldBossLayerMain.h"
#include "Game/arena/boss/QOR_WorldBossLayerRewardView.h"
#include "Game/arena/boss/QOR_WorldBossNodeDamage.h"
#include "Game/arena/boss/QOR_WorldBossNodeRank.h"
#include "Game/battle/record/QOR_BattleActor.h"
#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/Texts.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Sandbox/features/family/Guilds.h"
#include "Tests/Support/pilot/Pilot.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace boss;

QOR_FunctionWorldBoss& controller()
{
    return *QOR_FunctionWorldBoss::getInstance();
}

class WorldBoss : public testing::Test {
protected:
    void openBoss()
    {
        player.open(FunctionType::WorldBoss);
        player.window<QOR_WorldBossLayerMain>();
    }
    /// The battle plays to its result, which leaves by itself.
    void fightThrough()
    {
        player.finishBattle();
        // Nothing is tapped to leave the result, so the return of the boss window has to be waited
        // for.
        player.waitUntil([this] { return player.find<QOR_WorldBossLayerMain>() != nullptr; }, 15);
        player.window<QOR_WorldBossLayerMain>();
    }
    // The settle after the change matters: the checks that follow read the client, which first has
    // to take in what the server changed.
    void onServer(const std::function<void(sandbox::Player&)>& change)
    {
        player.sandbox().adjust(change);
        player.settle();
    }

    Pilot player{Start::Veteran};
};

TEST_F(WorldBoss, AChallengeFightsTheBossAndWaitsForTheRebirth)
{
    openBoss();
    player.expectText("3750000/5000000");
    player.expectText("42");
    player.expectText(getMsg(text::NoRank));
    player.shot("boss_open");

    // Only the next Fight request gets this refusal; the second tap of the same button reaches the
    // sandbox's own answer and starts a battle.
    player.sandbox().replyNext(msg::Fight, msg::FightReply, u8{5});
    player.tap("onChanllengeClicked");
    player.expectText(getMsg(text::FightRefused5));
    // Taken before the fight, since the battle must leave the header as it found it, shown or
    // hidden.
    const bool header = QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible();
    player.tap("onChanllengeClicked");
    fightThrough();
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible(), header);
    EXPECT_GT(controller().getCurHarm(), 0u);
    player.expectText("Your rank: ");
    player.expectText("Back in");
    player.shot("boss_reborn");

    player.sandbox().replyNext(msg::Reborn, msg::RebornReply, u8{2});
    player.tap("onRebornChanllengeClicked");
    player.expectText(getMsg(text::RebornTooPoor));
    player.tap("onRebornChanllengeClicked");
    player.waitUntil([this] { return player.canTap("onChanllengeClicked"); }, 2);
    player.tap("onChanllengeClicked");
    fightThrough();
    // Three requests for two battles: the refused one counts too, then the first fight and the one
    // after the rebirth.
    EXPECT_EQ(player.sandbox().requests(msg::Fight).size(), 3u);

    player.tap("onCloseClicked");
    player.window<QOR_WorldLayerMain>();
    // The wait after the second fight must outlive the window, so coming back from the world map
    // still shows it.
    openBoss();
    player.expectText("Back in");
}

TEST_F(WorldBoss, BuffsAreBoughtOnce)
{
    openBoss();
    player.tap("onAddBuffClicked", {.nth = 0});
    player.window<QOR_WorldBossLayerAddBuffer>();
    player.shot("boss_buff_popup");
    // The refusal leaves the popup open, which is why the next tap can press the same button
    // without opening it again.
    player.sandbox().replyNext(msg::Buff, msg::BuffReply, u8{1}, u8{3}, u8{2});
    player.tap("onBufOneClicked");
    player.expectText(getMsg(text::TooLittleGold));
    player.tap("onBufOneClicked");
    player.expectText("Bought: attack +100");
    // A successful purchase closes the popup by itself, so the next one has to open it anew.
    EXPECT_EQ(player.find<QOR_WorldBossLayerAddBuffer>(), nullptr);
    EXPECT_TRUE(controller().getIsBuffed());
    player.expectText("100%");
    // The index counts from 0, so this is a third button of that name. WorldBossAlone can tap it
    // while no buff is bought; after this purchase it cannot be tapped, yet index 0 still opens
    // the popup.
    EXPECT_FALSE(player.canTap("onAddBuffClicked", {.nth = 2}));

    player.tap("onAddBuffClicked", {.nth = 0});
    player.tap("onBuffTowClicked");
    player.expectText("Bought: damage +5%");
    // The refused try is recorded as well, so the first buff appears twice. The leading byte
    // follows the button, 1 for the first and 2 for the second; the family's buff is bought only
    // further down.
    EXPECT_THAT(player.sandbox().requests(msg::Buff),
                testing::ElementsAre(sandbox::Bytes{1, 3}, sandbox::Bytes{1, 3}, sandbox::Bytes{2, 1}));
    player.tap("onAddBuffClicked", {.nth = 0});
    player.tap("onBuffeThreeClicked");
    player.expectText("Bought for your family: +150%");
    EXPECT_TRUE(controller().getIsFamilyBuffed());
    player.shot("boss_buffs");
}

TEST(WorldBossAlone, TheFamilyBuffNeedsAFamily)
{
    // The player has to be without a guild from the start, which the fixture's Pilot does not
    // offer.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& who) { sandbox::leaveAllGuilds(who); }});
    player.open(FunctionType::WorldBoss);
    player.window<QOR_WorldBossLayerMain>();
    player.tap("onAddBuffClicked", {.nth = 2});
    player.expectText(getMsg(text::NoFamily));
    EXPECT_EQ(player.find<QOR_WorldBossLayerAddBuffer>(), nullptr);
}

TEST_F(WorldBoss, AutomaticFightingChallengesOnceAtEachEndOfTheWaitUntilTheBossStops)
{
    openBoss();
    player.tap("onAutoBattleClicked");
    EXPECT_TRUE(controller().getIsAutoPlay());
    EXPECT_FALSE(player.canTap("onAutoBattleClicked"));
    // No challenge button is tapped here or after the wait: automatic play sends the request
    // itself. The counts of 1 and then 2 show that it sends one a round, not a burst.
    fightThrough();
    EXPECT_EQ(player.sandbox().requests(msg::Fight).size(), 1u);
    player.wait(31);
    fightThrough();
    EXPECT_EQ(player.sandbox().requests(msg::Fight).size(), 2u);

    onServer([](sandbox::Player& who) { sandbox::stopWorldBoss(who, true); });
    // The stop must also end automatic play, or it would go on challenging a boss that is gone.
    EXPECT_FALSE(controller().getIsAutoPlay());
    player.window<QOR_LayerDialogMessage>();
    player.expectText("The boss has fallen!");
    player.expectText("You struck the final blow, you were the lucky one");
    player.shot("boss_fallen");
    player.tap("onConfirmClicked2");
    player.window<QOR_WorldBossLayerDamageRank>();
    player.expectText("Damage ranking");
    player.shot("boss_damage_ranking");
    player.tap("onCloseClick");
    player.expectText("The boss comes back in");
    player.shot("boss_closed");
}

TEST_F(WorldBoss, OtherPlayersHitsFloatAndMoveTheBar)
{
    openBoss();
    // Both hits come off the 3750000 that the boss starts with: 3750000 - 52000 - 41000 = 3657000,
    // the figure that the bar must show.
    onServer([](sandbox::Player& who) { sandbox::hitWorldBoss(who, {{"Ashwick", 52'000}, {"Bramley", 41'000}}); });
    EXPECT_EQ(player.findAll<QOR_WorldBossNodeDamage>().size(), 2u);
    player.expectText("Bramley");
    player.expectText("3657000/5000000");
    // Taken before the wait, because the floating hits are gone two seconds later.
    player.shotNow("boss_hits");
    player.wait(2);
    EXPECT_TRUE(player.findAll<QOR_WorldBossNodeDamage>().empty());
}

TEST_F(WorldBoss, AClosedBossShowsTheLastRecordTheRanksAndTheRewards)
{
    onServer([](sandbox::Player& who) { sandbox::setWorldBossOpen(who, false); });
    openBoss();
    player.expectText("The boss comes back in");
    player.tap("onViewRewardClicked");
    player.window<QOR_WorldBossLayerRewardView>();
    player.expectText("Summoning Key");
    player.shot("boss_rewards");
    player.tap("onCloseClick");

    // While the boss is closed this button leads to QOR_WorldBossNodeRank; while it is open, the
    // same button leads to QOR_WorldBossLayerDamageRank.
    player.tap("onDamageRankClicked");
    player.window<QOR_WorldBossNodeRank>();
    player.shot("boss_ranks");
    player.tap("onCloseClick");

    // An empty list comes with the window that shows it.
    player.push(msg::CurrentInfoReply, u64{5'000'000}, u16{0});
    player.window<QOR_WorldBossLayerDamageRank>();
    player.tap("onCloseClick");
    player.tap("onViewRankClicked");
    player.expectText(getMsg(text::NobodyRanked));
    player.window<QOR_WorldBossNodeRank>();
    player.tap("onCloseClick");

    onServer([](sandbox::Player& who) { sandbox::worldBossPlan(who).hasPrevious = false; });
    player.tap("onDamageRankClicked");
    player.expectText(getMsg(text::NoPreviousRecord));

    // The main window is still up, so it has to follow the reopening without being opened again.
    onServer([](sandbox::Player& who) { sandbox::setWorldBossOpen(who, true); });
    player.expectText("Challenge");
}

TEST_F(WorldBoss, OddFiguresFromTheServerShowNoStrayText)
{
    openBoss();
    // A ranking without the boss's HP gives no shares, and it has rows for the first eleven only.
    std::vector<std::pair<std::string, u64>> ranked;
    // Damage falls by 1000 a place, from 12000 for Player1 to 2000 for Player11 and 1000 for
    // Player12, so each row can be told by its figure.
    for (int place = 1; place <= 12; ++place)
        ranked.emplace_back(fmt::format("Player{}", place), u64(1'000 * (13 - place)));
    player.push(msg::CurrentInfoReply, u64{0}, ranked);
    player.window<QOR_WorldBossLayerDamageRank>();
    player.expectText("11. Player11");
    // With a total HP of 0 no share can be divided out, so it must read 0.00% and not the text of
    // an invalid number.
    player.expectText("2000 (0.00%)");
    player.expectNoText("Player12");
    player.tap("onCloseClick");

    // An honour outside the table names none.
    player.push(msg::Stopped, u8{1}, u64{84'000}, u32{2'400}, u32{14}, u16{75}, u16{2}, u8{9}, u8{1});
    player.window<QOR_LayerDialogMessage>();
    // The honour's name would stand between the line break and the comma; without one the two must
    // meet.
    player.expectText("reputation.\n,You struck the final blow");
}

// Nothing opens the last boss's ranking, so it is shown directly: its best first, then the others from rank 1.
TEST_F(WorldBoss, TheLastBossRankingPutsItsBestFirst)
{
    onServer([](sandbox::Player& who) { sandbox::setWorldBossOpen(who, false); });
    openBoss();
    player.tap("onDamageRankClicked");
    player.window<QOR_WorldBossNodeRank>();
    player.tap("onCloseClick");
    const auto ranking = make<QOR_WorldBossLayerDamageRank>();
    ranking->setData(controller().getPreviousRecord().getEntries(), true, controller().getPreviousRecord().getMaxHp());
    ranking->setTitle("Last boss");
    player.window<QOR_WorldBossLayerMain>().pushWindow(ranking);
    player.expectText("Top ");
    player.expectText("1. ");
    // 9000 is 15% of 60000, so the share is taken of the previous boss's HP, not of the 5000000 of
    // the current one.
    player.expectText("9000 (15.00%)");
    player.expectText(
        fmt::format("{}. {}", controller().getPreviousRecord().getRank(), instance<QOR_RoleData>().getRoleName()));
    player.shot("boss_last_ranking");
}

// The battle names the boss as its fighter is named, and the ranking has a row for the rank that the window gives.
TEST_F(WorldBoss, TheBossIsOneCreatureAndTheRankingHoldsThePlayersRow)
{
    openBoss();
    // A copy, so it still holds the figures from before the fight when the rewards are compared.
    const sandbox::Role before = player.sandbox().role();
    player.tap("onChanllengeClicked");
    // Comes from the battle scene, so everything needed from it is read before fightThrough leaves
    // that scene.
    const QOR_BattleInfo& battle = *player.window<QOR_BattleScene>().getBattleInfo();
    EXPECT_EQ(battle.getTopText(), getMsg(text::BossName));
    int bosses = 0;
    for (const auto& actor : battle.getBattleData()->getActors()) {
        if (actor->getPetPos() < 0) {
            ++bosses;
            const QOR_PartnerTemplate* look = findPartnerTemplate(actor->getPetTypeId());
            ASSERT_TRUE(look);
            EXPECT_EQ(look->getPartnerNameByRank(actor->getPetRank()), battle.getTopText());
        }
    }
    // Without this count the name check would pass untested if no actor had a negative position; a
    // boss listed twice fails here too.
    EXPECT_EQ(bosses, 1);
    player.shot("boss_battle");
    fightThrough();
    // What the result's banners said came.
    EXPECT_EQ(player.sandbox().role().coin, before.coin + 800);
    EXPECT_EQ(player.sandbox().role().badge, before.badge + 25);

    // Read after the battle, since there is no rank before the first hit. The window and the
    // ranking's row must both agree with it.
    const u32 rank = controller().getCurRank();
    player.expectText(fmt::format("Your rank: {}", rank));
    player.tap("onDamageRankClicked");
    player.window<QOR_WorldBossLayerDamageRank>();
    player.expectText(fmt::format("{}. {}", rank, instance<QOR_RoleData>().getRoleName()));
    player.shot("boss_damage_ranking_own_row");
}

TEST(WorldBossTall, TheBossWindowKeepsItsPlacesOnATallScreen)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::WorldBoss);
    player.window<QOR_WorldBossLayerMain>();
    player.expectText("Challenge");
    player.shot("boss_open_1136");
}

} // namespace
