/*
 * Plays the campaign from map to chapter to stage to battle and back, and checks that what the
 * client shows agrees with what the sandbox server holds and was sent. Campaigner wraps the steps:
 * open a chapter, challenge a stage, leave the result. Outcomes are set up before the challenge,
 * with decideNextFight for a win or a defeat and replyNext or answerNext for the reply itself.
 * Many checks turn on the frontier, the stage that the player has reached. The ids nest: stage
 * 1020304 belongs to chapter 10203, whose digits it starts with.
 */
#include "Sandbox/features/battle/Campaign.h"

#include "Engine/gfx/Label.h"
#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/battle/campaign/QOR_FunctionAbsolved.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerDungeon.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerSweep.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedNodeDungeon.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/shell/tutorial/QOR_TutorialLayerFunction.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Sandbox/world/Reward.h"
#include "Sandbox/world/Tables.h"
#include "Tests/Support/pilot/Pilot.h"
#include "Tests/Support/stage/Screen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using campaign::Difficulty;
using sandbox::Bytes;
namespace msg = campaign::msg;

/// A player on the campaign's map.
class Campaigner : public Pilot {
public:
    explicit Campaigner(Start start, const PilotOptions& options = {}) : Pilot(start, options)
    {
        open(FunctionType::Absolved);
    }

    // The row may lie outside the visible part of the list, so it is scrolled into view before the
    // tap. The name picks it out among the rows that share one handler.
    void openChapter(const std::string& name)
    {
        scrollTo(name);
        tap("onChapterClicked", {.row = name});
    }

    void openStage(const std::string& name)
    {
        scrollTo(name);
        tap("onDungeonClicked", {.row = name});
    }

    // Ends once the fight has been asked for, without checking that a battle began, so the tests
    // of refused and unanswered fights can use it too.
    void challenge(const std::string& stage)
    {
        openStage(stage);
        tap("onChallengeClicked");
        skipStory();
    }

    void skipStory()
    {
        // A stage may have no story, so a missing one is no failure here. A test that must see the
        // story taps onPlotOverClicked itself.
        if (canTap("onPlotOverClicked"))
            tap("onPlotOverClicked");
    }

    // A story or a popup may be open when this returns; closing it is left to the caller.
    void leaveVictory()
    {
        finishBattle();
        tap("onOkClicked");
        wait(3);
    }

    /// The popups that announce new features; gives their number.
    int closeAnnouncements()
    {
        int count = 0;
        // The tap sits in the condition, so a popup counts only when it was found and its close
        // button could be pressed. A failed tap ends the loop instead of repeating it for ever.
        for (; find<QOR_TutorialLayerFunction>() && tap("onCloseClicked"); ++count) {
        }
        return count;
    }

    bool canSkipBattle() { return window<QOR_BattleScene>().getBattleInfo()->getCanSkipBattle(); }
};

/// Notes down what is reported of the player's missions.
struct MissionLog : engine::Host, engine::GameAnalytics {
    using Host::Host;

    // The host is its own analytics, so the reports land in the same object that setHost installs.
    GameAnalytics& analytics() override { return *this; }
    void beginMission(const std::string& mission) override { lines.push_back("begin " + mission); }
    void completeMission(const std::string& mission) override { lines.push_back("complete " + mission); }
    void notifyQuest(const std::string&, int state, const std::string&) override
    {
        lines.push_back("state " + std::to_string(state));
    }

    std::vector<std::string> lines;
};

PilotOptions at(u32 frontier)
{
    // Captures the id by value, because the lambda runs after this function has returned.
    return {.adjust = [=](sandbox::Player& p) { p.state<sandbox::Campaign>().advanceTo(frontier); }};
}

u32 frontier()
{
    // Reads the progress that the map shows, so the checks cover the client's view and not merely
    // the sandbox's.
    return QOR_AbsolvedLayerMain::shownProgress()->getDungeonID();
}

bool headerShows()
{
    return QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible();
}

TEST(Campaign, ANewRoleClearsTheFirstChapterAndReachesTheArenaInSixFights)
{
    Campaigner player(Start::NewPlayer);
    player.shot("campaign_map_start");
    player.expectNoText("Whispering Wood");
    player.tap("onHardClicked");
    EXPECT_EQ(QOR_AbsolvedLayerMain::m_nDifficulty, Difficulty::Normal);
    player.wait(3);

    player.openChapter("Clover Meadow");
    player.shot("campaign_chapter_start");
    EXPECT_FALSE(player.canTap("onDungeonClicked", {.row = "Nibbled Fields"}));
    player.openStage("The Village Gate");
    player.shot("campaign_stage_without_drops");
    player.tap("onChallengeClicked");
    player.waitForText("You came, keeper!");
    player.shot("campaign_story");
    // The request goes out when the story ends, not when the challenge is tapped.
    EXPECT_TRUE(player.sandbox().requests(msg::Fight).empty());
    player.skipStory();
    // The last four bytes are the stage id, highest byte first: 0x000f69b5 is 1010101, the first
    // stage of the normal list.
    EXPECT_EQ(player.sandbox().requests(msg::Fight).back(), (Bytes{1, 0, 0x0f, 0x69, 0xb5}));
    EXPECT_FALSE(player.canSkipBattle());
    player.finishBattle();
    player.wait(2);
    player.shot("campaign_victory");
    player.tap("onOkClicked");
    player.waitForText("Fine, keep your gate!");
    player.wait(3);
    player.skipStory();
    EXPECT_TRUE(headerShows());
    player.expectText("19/20");

    EXPECT_EQ(player.sandbox().role().level, 2);

    // The level that each win of the first hour reaches.
    const std::pair<const char*, int> wins[] = {
        {"Nibbled Fields", 2}, {"Snail's Pace", 3}, {"Haystack Ambush", 4}, {"Tusker's Wallow", 4}};
    int announcements = 0;
    for (const auto& [stage, level] : wins) {
        player.challenge(stage);
        EXPECT_FALSE(player.find<QOR_TutorialLayerFunction>());
        player.leaveVictory();
        player.skipStory();
        // Announcements may follow a win, so they are closed before the next stage is opened, and
        // after the story, which has to be out of the way first.
        announcements += player.closeAnnouncements();
        EXPECT_EQ(player.sandbox().role().level, level) << stage;
    }
    EXPECT_GT(announcements, 0);
    player.expectText("You have cleared Clover Meadow!");
    player.shot("campaign_next_chapter");
    player.tapText("Next chapter");
    // The fifth win was the chapter's last, so the frontier leaves chapter 10101 for the first
    // stage of 10102.
    EXPECT_EQ(frontier(), 1010201u);
    player.challenge("Wood's Edge");
    player.leaveVictory();
    // Six fights in all: The Village Gate, the four in the list and this one.
    EXPECT_EQ(player.sandbox().role().level, 5);
}

/// The texts that a node and what it holds show, in drawing order.
std::vector<std::string> textsIn(engine::Node& node)
{
    std::vector<std::string> shown;
    for (engine::Node* each : screen::treeOf(node)) {
        if (const auto* label = dynamic_cast<engine::Label*>(each); label && label->isVisible())
            shown.push_back(label->text());
    }
    return shown;
}

/// The row of the stage of that name in the open chapter.
QOR_AbsolvedNodeDungeon& rowOf(Campaigner& player, const std::string& stage)
{
    for (QOR_AbsolvedNodeDungeon* row : player.findAll<QOR_AbsolvedNodeDungeon>()) {
        // Compares whole texts, so a stage whose name merely contains the given one is not taken.
        if (std::ranges::count(textsIn(*row), stage) > 0)
            return *row;
    }
    ADD_FAILURE() << "no row of " << stage;
    // A reference has to be returned even after a miss; the failure noted above already fails the
    // test.
    return player.window<QOR_AbsolvedNodeDungeon>();
}

// A stage's row and popup promise five experience and five coins per role level, not the figures of the stage's
// table row, and each win pays what they promised: the result and the header show just that, at level 1 and again
// at the level that the first win has reached.
TEST(Campaign, EveryWinPaysTheExperienceAndCoinsThatTheStageShows)
{
    // The frontier starts on Nibbled Fields, the chapter's second stage, so the first round is a
    // first win and the second a repeat.
    Campaigner player(Start::NewPlayer, at(1010102));
    player.openChapter("Clover Meadow");
    for (const char* win : {"first", "again"}) {
        SCOPED_TRACE(fmt::format("{} win", win));
        const sandbox::Role before = player.sandbox().role();
        const std::string promise = std::to_string(5 * before.level);
        // Level 1 promises 5 and level 2 promises 10. Two labels must read exactly that, one for
        // experience and one for coins; another label in the row with the same bare number would
        // upset the count.
        EXPECT_EQ(std::ranges::count(textsIn(rowOf(player, "Nibbled Fields")), promise), 2);
        player.openStage("Nibbled Fields");
        EXPECT_EQ(std::ranges::count(textsIn(player.window<QOR_AbsolvedLayerDungeon>()), promise), 2);

        player.decideNextFight(true);
        player.tap("onChallengeClicked");
        player.finishBattle();
        // The rounds are measured against the quick win's limit, not the fight's.
        player.expectText("Rounds taken / par");
        EXPECT_EQ(std::ranges::count(player.texts(), "+" + promise), 2) << "a coin banner and an experience one";
        player.tap("onOkClicked");
        player.wait(3);
        // Read afresh from the sandbox, while before is a copy. The differences must equal the
        // promise made at the level held before the fight, even when the win itself raises the
        // level.
        const sandbox::Role after = player.sandbox().role();
        EXPECT_EQ(std::to_string(after.experience - before.experience), promise);
        EXPECT_EQ(std::to_string(after.coin - before.coin), promise);
        player.expectText(std::to_string(after.coin));
    }
    EXPECT_EQ(player.sandbox().role().level, 2) << "the first win raised the level, so the second paid 10";
}

TEST(Campaign, TheMapOpensOnTheFrontierOfEachDifficultyAndRemembersTheTab)
{
    Campaigner player(Start::Veteran, {.screen = {640, 1136}});
    player.expectText("Lion's Mesa");
    player.expectText("8/15");
    player.expectNoText("Sunken Temple");
    player.shot("campaign_map_tall");
    player.openChapter("Lion's Mesa");
    player.shot("campaign_chapter_tall");
    player.openStage("Pride's Gate");
    player.shot("campaign_stage_tall");
    player.tap("onCloseClicked");
    player.tap("onCloseClick");

    player.tap("onGodClicked");
    player.expectText("Clover Meadow");
    EXPECT_EQ(player.find<TableView>()->offset().y, 0);
    player.shot("campaign_map_mythic");
    player.tap("onHardClicked");
    player.expectText("Mirefoot Marsh");
    player.shot("campaign_map_hard");

    player.open(FunctionType::Home);
    player.open(FunctionType::Absolved);
    player.openChapter("Mirefoot Marsh");
    // Leaving for the home screen must keep the hard tab: the request starts with 2, and
    // 0x00004e87 is chapter 20103, from the hard list.
    EXPECT_EQ(player.sandbox().requests(msg::Chapter).back(), (Bytes{2, 0, 0, 0x4e, 0x87}));
}

TEST(Campaign, ItsMapDailyTabAndFightsWorkOnATablet)
{
    Campaigner player(Start::Veteran, {.screen = {768, 1024}});
    player.shot("tablet_map");
    player.tap("onBattleDailyClicked");
    player.shot("tablet_daily");
    player.tap("onNormalClicked");
    player.openChapter("Lion's Mesa");
    player.shot("tablet_chapter");
    player.challenge("Red Canyon");
    player.wait(3.5f);
    player.shotNow("tablet_battle");
    player.leaveVictory();
    player.expectText("19/20");
}

TEST(Campaign, ALevelReachedByAWinIsCelebratedWholeOnceTheBattleIsOver)
{
    // Ten points short of level 61, which the win's experience passes.
    const auto toLeave = sandbox::tables().find("role_level_up.xml", "role|level", "value", 60).value().get<u64>("exp");
    // A win at level 60 pays 5 * 60 = 300 experience, far more than the ten points that are
    // missing, so one fight is enough.
    Campaigner player(Start::Veteran, {.adjust = [=](sandbox::Player& p) { p.role.experience = toLeave - 10; }});
    player.openChapter("Lion's Mesa");
    player.challenge("Red Canyon");
    player.finishBattle();
    player.tap("onOkClicked");
    player.waitUntil([&] { return player.find<QOR_LayerUpgradeEffect>() != nullptr; });
    player.shotNow("campaign_level_up");
    player.wait(1.9f);
    EXPECT_TRUE(player.find<QOR_LayerUpgradeEffect>()) << "it lasts two seconds where the player sees it";
    // Together with the 1.9 seconds above this makes 2.4, past the two that the effect lasts.
    player.wait(0.5f);
    EXPECT_FALSE(player.find<QOR_LayerUpgradeEffect>());
    EXPECT_EQ(player.sandbox().role().level, 61);
}

TEST(Campaign, AFightReplyWithoutARecordIsADefeat)
{
    Campaigner player(Start::Veteran);
    player.openChapter("Lion's Mesa");
    // The reply accepts the fight, but its other fields are zero, so there is no battle to replay.
    // The client must still reach the defeat's result, whose button is tapped below.
    player.sandbox().replyNext(msg::Fight, msg::FightReply, u8{1}, u16{0}, u16{0}, u8{0});
    player.challenge("Pride's Gate");
    player.finishBattle();
    player.tap("onCenterClicked");
    EXPECT_EQ(frontier(), 1020304u);
}

TEST(Campaign, ADefeatKeepsTheFrontierAndTheStoryAndLeadsToThePartners)
{
    Campaigner player(Start::Veteran);
    player.openChapter("Lion's Mesa");
    player.decideNextFight(false);
    player.challenge("Pride's Gate");
    player.finishBattle();
    player.wait(2);
    player.shot("campaign_defeat");
    player.tap("onCenterClicked");
    EXPECT_EQ(frontier(), 1020304u);
    // The lost fight has not used up one of the twenty, so the count must not read 19.
    player.expectNoText("19/20");

    player.decideNextFight(false);
    player.openStage("Pride's Gate");
    player.tap("onChallengeClicked");
    // Tapped directly and not through challenge, whose skipStory would accept a missing story:
    // after a defeat the story has to play again.
    player.tap("onPlotOverClicked");
    EXPECT_FALSE(player.canSkipBattle());
    player.finishBattle();
    player.tap("onClick3");
    player.waitUntil([&] { return !QOR_AbsolvedLayerMain::current(); });
    EXPECT_TRUE(headerShows());
}

TEST(Campaign, OnlyAWonFirstFightIsReportedAsCompleted)
{
    Campaigner player(Start::Veteran);
    // Installed after the campaign has opened, so the log is still empty at the first fight. The
    // settings of the host before it are carried over. The engine owns the log from here on, which
    // is why it is read back through engine::host.
    engine::setHost(std::make_unique<MissionLog>(engine::host().settings()));
    player.openChapter("Lion's Mesa");
    player.challenge("Pride's Gate");
    player.leaveVictory();
    player.decideNextFight(false);
    player.challenge("The High Seat");
    // ElementsAre fixes both the order and the number of lines. A mission reads as difficulty,
    // chapter and stage, and the second fight, decided as a defeat, adds a begin but no complete.
    EXPECT_THAT(static_cast<MissionLog&>(engine::host()).lines,
                testing::ElementsAre("state 1", "begin 1-10203/1020304", "complete 1-10203/1020304", "state 2",
                                     "begin 1-10203/1020305"));
}

TEST(Campaign, TheFightThatPerfectsAChapterMarksItAndLeavesTheFrontierAlone)
{
    Campaigner player(Start::Veteran);
    const auto& function = *findFunction<QOR_FunctionAbsolved>();
    EXPECT_FALSE(function.isPerfectPassChapterID(10104));
    player.openChapter("Bramble Den");
    player.challenge("Bramble's Bed");
    EXPECT_TRUE(player.canSkipBattle());
    player.leaveVictory();
    player.expectText("15/15");
    EXPECT_TRUE(function.isPerfectPassChapterID(10104));
    // Chapter 10104 lies behind the frontier, so perfecting it must not pull the frontier back.
    EXPECT_EQ(frontier(), 1020304u);
}

TEST(Campaign, APagesLastStageLeadsToTheNextPage)
{
    // 1010405 is stage 5 of chapter 4 on page 1, the last of its page, so winning it must lead to
    // 1020101 on page 2.
    Campaigner player(Start::Veteran, at(1010405));
    player.openChapter("Bramble Den");
    player.challenge("Bramble's Bed");
    player.leaveVictory();
    player.skipStory();
    // The offer to go on is declined, so the map itself has to show the new page once the chapter
    // is closed.
    player.tapText("Stay here");
    player.tap("onCloseClick");
    player.expectText("Sunscar Dunes");
    EXPECT_EQ(frontier(), 1020101u);
    EXPECT_TRUE(findFunction<QOR_FunctionAbsolved>()->isPerfectPassChapterID(10104));
    player.shot("campaign_map_new_page");
}

TEST(Campaign, TheEndOfADifficultyIsAnnouncedOnce)
{
    Campaigner player(Start::Veteran, at(1030405));
    player.shot("campaign_map_end");
    player.openChapter("Grimhorn's Keep");
    // The same stage is won twice. No stage comes after it, so it stays the frontier, and the
    // second win must not be taken for a first one again.
    for (const bool isFirstWin : {true, false}) {
        player.decideNextFight(true);
        player.challenge("Grimhorn's Throne");
        player.leaveVictory();
        ASSERT_EQ(player.sees("cleared every chapter"), isFirstWin);
        // The second win announces nothing, so there is no popup left to answer.
        if (!isFirstWin)
            break;
        player.shot("campaign_all_cleared");
        player.tapText("OK");
        player.skipStory();
        player.closeAnnouncements();
    }
    EXPECT_EQ(frontier(), 1030405u);
}

TEST(Campaign, AFightThatNeverStartsGivesBackTheHeaderAndTheTutorial)
{
    Campaigner player(Start::NewPlayer);
    // A starting fight takes both the header and the tutorial, so each of the three ways of not
    // starting below has to release both.
    const auto expectReleased = [] {
        EXPECT_TRUE(headerShows());
        EXPECT_FALSE(instance<QOR_TutorialManager>().HasModelDilog());
    };
    player.openChapter("Clover Meadow");
    player.sandbox().replyNext(msg::Fight, msg::FightReply, u8{3});
    player.challenge("The Village Gate");
    player.expectText("No fights are left");
    expectReleased();

    // The handler takes the request and answers nothing, so the header stays hidden until the
    // client's own time limit runs out. The extra second puts the check past that limit.
    player.sandbox().answerNext(msg::Fight, [](sandbox::Session&, sandbox::Reader&) {});
    player.challenge("The Village Gate");
    EXPECT_FALSE(headerShows());
    player.wait(QOR_ResWindow::kReplySeconds + 1);
    expectReleased();

    // Leaves 4 energy, too little for a fight. The client then offers more energy and sends
    // nothing, so the count below stays at two: the refused request and the unanswered one.
    player.adjust([](sandbox::Player& p) { EXPECT_TRUE(p.spend(sandbox::Stamina::Energy, p.role.energy.value - 4)); });
    player.expectText("Energy 4/120");
    // The client's clock may lag the server's by a fraction of a second.
    player.wait(1);
    player.expectText("Next point in 5m");
    player.challenge("The Village Gate");
    player.expectText("gold on 60 energy");
    player.shot("campaign_no_energy");
    EXPECT_EQ(player.sandbox().requests(msg::Fight).size(), 2u);
    expectReleased();
}

TEST(Campaign, AStarBoxOpensOnceItsStarsAreEarned)
{
    Campaigner player(Start::Veteran);
    player.openChapter("Lion's Mesa");
    player.shot("campaign_chapter");
    // The tags count from 1, and the third box asks for all 15 stars of the chapter.
    player.tap("onBoxClicked", {.tag = 3});
    player.expectText("Earn 15 stars");
    EXPECT_FALSE(player.canTap("onCommitClicked"));
    player.shot("campaign_box_locked");
    player.tap("onCloseClick");

    const u32 coins = player.sandbox().role().coin;
    player.tap("onBoxClicked", {.tag = 1});
    player.shot("campaign_box");
    player.tap("onCommitClicked");
    // 0x000027db is chapter 10203. The last byte is the 5 stars that the first box asks for, not
    // its tag, which is 1.
    EXPECT_EQ(player.sandbox().requests(msg::ClaimBox).back(), (Bytes{0, 0, 0x27, 0xdb, 5}));
    EXPECT_EQ(player.sandbox().role().coin, coins + 14000);
    player.expectText("Honey Pot");
    player.shot("campaign_box_reward");
    player.tap("onCommitClicked");
    player.wait(3);
    EXPECT_FALSE(player.canTap("onBoxClicked", {.tag = 1}));
    EXPECT_TRUE(player.canTap("onBoxClicked", {.tag = 2}));
    player.shot("campaign_box_taken");
}

TEST(Campaign, AnEmptyStarBoxIsTakenWithoutARewardPopup)
{
    Campaigner player(Start::Veteran);
    const auto bare = QOR_XmlFile::parse("<chapter id='10203' star_Num1='5'/>").selectFirst("chapter");
    // Overwrites the shared record of chapter 10203 before the chapter opens. The node gives the
    // first box its 5 stars but no rewards, so claiming it must end in a message and not in an
    // empty popup.
    instance<QOR_AbsolvedConfigure>().getChapterDataByChapterID(10203)->readXmlNode(*bare);
    player.openChapter("Lion's Mesa");
    player.tap("onBoxClicked", {.tag = 1});
    player.tap("onCommitClicked");
    player.expectText(getMsg(campaign::text::BoxOpened));
    EXPECT_TRUE(player.canTap("onBoxClicked", {.tag = 2}));
    EXPECT_FALSE(player.canTap("onBoxClicked", {.tag = 1}));
}

TEST(Campaign, ASweepNeedsThreeStarsAndStopsWhenTheEnergyRunsOut)
{
    // 17 energy pays for three rounds and no fourth, so a round costs 5 and 2 points are left
    // over.
    Campaigner player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.role.energy.value = 17; }});
    player.openChapter("Lion's Mesa");
    player.openStage("Peacock Springs");
    player.shot("campaign_stage");
    player.tap("onSweepClicked");
    player.expectText("three stars can be swept");
    // The client turns this down by itself, so no request may have gone out.
    EXPECT_TRUE(player.sandbox().requests(msg::Sweep).empty());
    player.wait(3);

    player.openStage("Red Canyon");
    player.tap("onSweepClicked");
    player.expectText("0/3");
    EXPECT_FALSE(player.canTap("onOverClick"));
    player.waitForText("You have run out of energy.");
    // Three rounds at level 60, each paying the popup's 300 experience and 300 coins.
    EXPECT_EQ(std::ranges::count(textsIn(player.window<QOR_AbsolvedLayerSweep>()), "900"), 2);
    player.shot("campaign_sweep");
    player.tap("onOverClick");
    // Each swept round counts as a fight: 20 - 3 = 17.
    player.expectText("17/20");
    EXPECT_TRUE(player.canTap("onDungeonClicked", {.row = "Red Canyon"}));
}

TEST(Campaign, ASweepMergesRewardsByTypeAndIdAndMakesRoomForEveryIcon)
{
    Campaigner player(Start::Veteran);
    // The two rounds overlap: coins add up to 5 + 7 = 12 and item 30001 to 2 + 2 = 4. Item 30002
    // has a count of 0 and no item 1010 exists, so neither gets an icon. That leaves four: items
    // 30001, 30101 and 30102, and partner 1010.
    const sandbox::Reward first{.coin = 5, .items = {{30001, 2}, {30002, 0}, {30101, 1}}, .partners = {{1010, 1}}};
    const sandbox::Reward second{.coin = 7, .items = {{30001, 2}, {30102, 1}, {1010, 6}}};
    player.sandbox().replyNext(msg::Sweep, msg::SweepReply, u8{1}, u8{0},
                               std::vector{first.asBattle(), second.asBattle()});
    player.openChapter("Lion's Mesa");
    player.openStage("Red Canyon");
    player.tap("onSweepClicked");
    player.waitForText("today's last fight");
    player.shot("campaign_sweep_grid");

    const auto icons = player.findAll<QOR_NodeIconUnit>();
    const auto& sweep = player.window<QOR_AbsolvedLayerSweep>();
    // The search covers more than the sweep, so icons of other windows are left out of the count.
    EXPECT_EQ(std::ranges::count_if(icons, [&](Node* icon) { return icon->isInside(sweep); }), 4);
    // The last icon must not slip below the lower edge of what holds it, however many rows there
    // are.
    EXPECT_GT(icons.back()->position().y, 0);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"12", "X4"}));
    // No item has the partner's id, so it gets no icon; nor may it add to the partner's count.
    player.expectNoText("X7");
}

TEST(Campaign, ALaterProgressReplyMovesTheFrontierButNeverLowersABestScore)
{
    Campaigner player(Start::Veteran);
    const auto& function = *findFunction<QOR_FunctionAbsolved>();
    // Moves the frontier to 1020401 and reports a score of 13 for chapter 10203 but 1 for chapter
    // 10101, which already stands at 15 and must keep it.
    player.push(msg::ProgressReply, std::vector{std::tuple{u8{1}, 1020401u, 10204u, 5u}}, std::vector{10203u},
                std::vector{std::tuple{10203u, u8{13}, u8{5}}, std::tuple{10101u, u8{1}, u8{5}}});
    player.expectText("Sunken Temple");
    player.expectText("13/15");
    EXPECT_EQ(function.getChapterBestScoreInfo(10101)->getbestScore(), 15);
    // The perfect mark follows the reply's list and not the score: 10203 has it with 13 of 15,
    // while 10101 lacks it with 15.
    EXPECT_TRUE(function.isPerfectPassChapterID(10203));
    EXPECT_FALSE(function.isPerfectPassChapterID(10101));
}

TEST(Campaign, EverySampleStageCanBeReachedAndNamesWhatExists)
{
    Pilot player(Start::Veteran);
    auto& table = instance<QOR_AbsolvedConfigure>();
    for (const Difficulty list : {Difficulty::Normal, Difficulty::Hard, Difficulty::God}) {
        // The first stage of a list is known from its number: normal is 1, which gives 1010101.
        // From there stageAfter supplies each next id, and the tables must list the stages in just
        // that order.
        std::optional<u32> expected = u32(list) * 1000000 + 10101;
        for (const auto& page : table.queryChapterPageList(list)->getPages()) {
            for (const auto& chapter : page->getChapters()) {
                for (u8 box = 1; box <= campaign::kBoxCount; ++box) {
                    for (const auto& reward : chapter->getBoxRewards(box))
                        EXPECT_NE(reward->getText(), "") << chapter->getChapterId();
                }
                for (const auto& stage : table.getChapterDungeonsID(chapter->getChapterId())->getDungeons()) {
                    // Has to end the test on a mismatch, because the next line dereferences
                    // expected. An empty value equals no id, so it is caught here first.
                    ASSERT_EQ(stage->getID(), expected);
                    expected = table.stageAfter(*expected);
                    // An id of 0 marks an empty place and is passed over; another id must name a
                    // template that exists.
                    for (const u16 monster : stage->getMonsters())
                        EXPECT_TRUE(monster == 0 || findPartnerTemplate(monster)) << monster;
                    for (const u16 drop : {stage->getDropItem1(), stage->getDropItem2()})
                        EXPECT_TRUE(drop == 0 || findItemTemplate(drop)) << drop;
                }
            }
        }
        // An empty value means that the last stage listed has no successor, so the chain does not
        // run on to a stage that the tables leave out.
        EXPECT_EQ(expected, std::nullopt);
    }
}

} // namespace
