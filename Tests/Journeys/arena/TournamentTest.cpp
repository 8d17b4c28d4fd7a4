/*
 * Plays the tournament from sign-up through group fights and finals to the crowned champion, as a
 * simulated player against a sandbox server. Tests set the sandbox's schedule to a step, open the
 * tournament and check which window the client chooses for it, what it shows and what it asks the
 * server. Where a step has to end by itself, the test gives it a few seconds and waits past them.
 * Refusals are queued for the next request of a kind, and replays must return to the window they
 * were started from.
 */
#include "Sandbox/features/arena/Tournament.h"

#include "Engine/gfx/Picture.h"
#include "Engine/gfx/Sprite.h"
#include "Engine/ui/TableView.h"
#include "Game/arena/tournament/QOR_LayerFinalHistoryRecord.h"
#include "Game/arena/tournament/QOR_LayerFinalRecordLive.h"
#include "Game/arena/tournament/QOR_LayerGroupHistoryRecord.h"
#include "Game/arena/tournament/QOR_LayerGroupPlayerList.h"
#include "Game/arena/tournament/QOR_LayerGroupRecordLive.h"
#include "Game/arena/tournament/QOR_LayerPerfectRaceApply.h"
#include "Game/arena/tournament/QOR_LayerPerfectRaceMain.h"
#include "Game/arena/tournament/QOR_LayerRaceGuess.h"
#include "Game/arena/tournament/QOR_LayerSelfRaceRecord.h"
#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Sandbox/world/Rivals.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace tournament;
using sandbox::Bytes;
using sandbox::encode;
using testing::ElementsAre;

// Gives the client's own tournament state, for facts that the screen does not spell out, such as
// the current step or who stands at a place of the bracket.
QOR_PerfectRaceInterface& controller()
{
    return *QOR_PerfectRaceInterface::getInstance();
}

// The sandbox's champion must be one of its rivals, since the result of the search is used without
// a check.
std::string championName()
{
    return sandbox::findRival(sandbox::tournamentChampion())->side.name;
}

/// Whether a picture of that name is drawn, covered or not.
bool drawsPicture(Pilot& player, std::string_view name)
{
    // Compares the end of the name, so a folder in front of it does not matter. A sprite may have
    // no picture, hence the check before its name is read.
    return std::ranges::any_of(player.findAll<engine::Sprite>(), [name](const engine::Sprite* sprite) {
        return sprite->picture() && sprite->picture()->name().ends_with(name);
    });
}

// The framework builds this fixture anew for each test, so a step or plan set in one does not
// reach the next. The player exists before the test body runs, which lets a test set the schedule
// before it opens the tournament.
class Tournament : public testing::Test {
protected:
    /// Moves the schedule to that step, ending in that many seconds or never, and lets the client hear of it.
    void goTo(u8 step, std::optional<u32> seconds = 600)
    {
        player.sandbox().adjust([step, seconds](sandbox::Player& who) {
            // The end is an absolute time, taken from the sandbox's clock when the change runs; 0
            // stands for a step that does not end.
            sandbox::setTournamentStep(who, step, seconds ? who.world().now() + *seconds : 0);
        });
        // The change is made on the server's side, so the client needs this time to receive it
        // before a test looks at the screen.
        player.settle();
    }
    void plan(const std::function<void(sandbox::TournamentPlan&)>& change)
    {
        // Unlike goTo, this does not wait for the client, so a test makes its change before it
        // opens the window that depends on it.
        player.sandbox().adjust([change](sandbox::Player& who) { change(sandbox::tournamentPlan(who)); });
    }
    /// Leaves for the world map and comes back.
    void reopen()
    {
        // Needs the tournament's own window on top. Passing through the world map makes sure that
        // it was really left, so what shows afterwards does not come from a window that stayed
        // open.
        player.tap("onCloseClick");
        player.window<QOR_WorldLayerMain>();
        player.open(FunctionType::PerfectRace);
    }

    Pilot player{Start::Veteran};
};

TEST_F(Tournament, TheSignUpTakesThePlayerAndGivesWayToTheGroupsWhenItEnds)
{
    // The extra 30 seconds keep the countdown at "2 day(s)" while the window opens; with exactly
    // two days it could already have dropped to one.
    goTo(step::SignUp, 2 * 86'400 + 30);
    player.open(FunctionType::PerfectRace);
    player.window<QOR_LayerPerfectRaceApply>();
    player.expectText("2 day(s)");
    player.expectText(championName());
    player.shot("tournament_signup");

    // The queued refusal answers the first tap alone. The second tap gets the sandbox's normal
    // answer and signs the player up.
    player.sandbox().replyNext(msg::Sign, msg::SignReply, u8{4});
    player.tap("onSignClicked");
    // The refusal texts lie in a row, so the code in the reply is added to the first one's id:
    // code 4 gives SignRefusals + 4.
    player.expectText(getMsg(TextId(text::SignRefusals + 4)));
    player.tap("onSignClicked");
    player.expectText(getMsg(text::SignedUp));
    EXPECT_TRUE(controller().getIsSign());
    player.expectText("You are signed up");
    EXPECT_FALSE(player.canTap("onSignClicked"));
    player.shot("tournament_signed");

    // The switch waits for an answer that the server sends of itself; a refusal leaves it as it was.
    player.tap("onAutoSignClicked");
    player.push(msg::AutoSignReply, u8{0});
    EXPECT_TRUE(controller().getAutoSign());
    player.push(msg::AutoUnsignReply, u8{3});
    player.expectText(getMsg(TextId(text::SignRefusals + 3)));
    EXPECT_TRUE(controller().getAutoSign());
    player.tap("onPreRaceRecordClicked");
    player.expectText(getMsg(text::NoPreviousRecord));

    reopen();
    player.window<QOR_LayerPerfectRaceApply>();
    player.expectText("You are signed up");

    // At the end of the sign-up the window asks once and gives way to the bracket.
    goTo(step::SignUp, 3);
    // The last digit is left out because the clock is running: any value from 00:00:09 down to
    // 00:00:00 matches.
    player.expectText("00:00:0");
    // Counted before the step runs out, so that the check below sees just the requests made by the
    // change of windows. A client that kept asking at zero would exceed the one allowed.
    const auto asked = player.sandbox().requests(msg::Info).size();
    player.wait(5);
    player.window<QOR_LayerPerfectRaceMain>();
    player.expectText(getMsg(text::StepGroupBefore));
    // Without a champion yet, the champion's name plate does not cover the step.
    EXPECT_FALSE(drawsPicture(player, "tournament/name_plate.png"));
    EXPECT_EQ(player.sandbox().requests(msg::Info).size(), asked + 1);
    player.expectText("Your group: 3");
    player.shot("tournament_groups_ahead");
}

TEST_F(Tournament, WithoutAnEarlierChampionTheSignUpShowsNone)
{
    plan([](sandbox::TournamentPlan& plan) { plan.hadChampion = false; });
    goTo(step::SignUp, 86'000);
    player.open(FunctionType::PerfectRace);
    player.window<QOR_LayerPerfectRaceApply>();
    player.expectNoText("Last champion");
    EXPECT_EQ(controller().getKingName(), "");
    // 86000 seconds are 23:53:20. Leaving out the seconds gives the window 20 seconds to open
    // before the minute changes.
    player.expectText("23:53:");
}

TEST_F(Tournament, AGroupAboutToFightListsItsPlayersOnce)
{
    // More than a day ahead, the bracket counts in days.
    goTo(step::FirstGroup + 2, 86'400 + 60);
    player.open(FunctionType::PerfectRace);
    player.expectText("1 day(s)");
    player.tap("onGroupClicked", {.tag = 3});
    player.window<QOR_LayerGroupPlayerList>();
    player.expectText("Players of group 3");
    // Index 40 has to be a rival of group 3, because the test looks the name up in that group's
    // list.
    const sandbox::Rival& rival = sandbox::rivals().at(32 + 8);
    player.expectText(rival.side.name);
    player.shot("tournament_group_players");

    player.tap("onCheckClicked", {.row = rival.side.name});
    EXPECT_EQ(player.sandbox().requests(10442).back(), encode(rival.id, u16{0}));
    player.shot("tournament_player_team");
    player.tap("onCloseClicked");
    player.window<QOR_LayerGroupPlayerList>();
    player.scrollTo("Lv.60");
    // The row at level 60 is the player's own, so the check button answers with a notice instead
    // of opening a lineup.
    player.tap("onCheckClicked", {.row = "Lv.60"});
    player.expectText(getMsg(text::OwnRole));

    player.tap("onCloseClick");
    player.window<QOR_LayerPerfectRaceMain>();
    player.tap("onGroupClicked", {.tag = 3});
    player.window<QOR_LayerGroupPlayerList>();
    // The list was opened twice but requested once: the client keeps a group's players after the
    // first answer.
    EXPECT_EQ(player.sandbox().requests(msg::FightList).size(), 1u);
    player.tap("onViewRaceRecord");
    player.window<QOR_LayerGroupHistoryRecord>();
    player.expectText("Group 3");
}

TEST_F(Tournament, AFightingGroupsFeedFillsFromPushesAndReplaysARound)
{
    // Each group takes two steps, one before its fight and one during it. FirstGroup + 2 is thus
    // the wait for group 2 and FirstGroup + 3 its fight, whose text is number 1 when counted from
    // 0.
    goTo(step::FirstGroup + 3, 300);
    player.open(FunctionType::PerfectRace);
    player.expectText(getMsg(TextId(text::StepGroupFighting + 1)));
    // The step still has 300 seconds to run, but no countdown is shown while a group fights.
    EXPECT_FALSE(player.sees("00:0"));
    player.tap("onGroupClicked", {.tag = 2});
    player.window<QOR_LayerGroupRecordLive>();
    EXPECT_EQ(player.sandbox().requests(msg::Enter).size(), 1u);
    // The sandbox sends the fights one after another. The first wait is long enough for an early
    // round and the second for the final and the winner's line.
    player.wait(4);
    player.expectText("Quarter-finals");
    player.shot("tournament_live_first");
    player.wait(20);
    player.expectText("Final");
    player.expectText("wins group 2!");
    player.shot("tournament_live");

    player.tap("onReplayClicked");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_LayerGroupRecordLive>();
    // The queue has to be filled before the tap, since the reply is chosen when the request
    // arrives.
    player.sandbox().replyNext(msg::Replay, msg::ReplayReply, u8{2});
    player.tap("onReplayClicked");
    player.expectText(getMsg(text::ReplayGone));
    // A bare refusal of another kind carries no fighters, so no battle starts.
    player.sandbox().replyNext(msg::Replay, msg::ReplayReply, u8{1});
    player.tap("onReplayClicked");
    player.window<QOR_LayerGroupRecordLive>();

    player.tap("onCloseClick");
    player.window<QOR_LayerPerfectRaceMain>();
    // The live button takes no group number: it finds the group that is fighting by itself.
    player.tap("onLiveClicked");
    player.window<QOR_LayerGroupRecordLive>();
}

TEST_F(Tournament, HistoriesPageThroughAGroupAndShowTheOwnMatches)
{
    player.open(FunctionType::PerfectRace);
    player.tap("onGroupRecordClicked");
    player.window<QOR_LayerGroupHistoryRecord>();
    player.expectText("Group 1");
    player.expectText("Final");
    player.expectText("Overall winner: " + championName());
    // The last two numbers are where a page starts and how many fights it may hold. The client
    // goes on from 0 to 20 by itself, without the player scrolling.
    EXPECT_THAT(player.sandbox().requests(msg::History),
                ElementsAre(encode(u8{0}, u8{1}, u16{0}, u16{20}), encode(u8{0}, u8{1}, u16{20}, u16{20})));
    player.shot("tournament_history");
    player.scrollTo("Round of 32");
    player.shot("tournament_history_end");

    // A replay comes back to the list as it was left.
    const bool header = QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible();
    // Read before the replay, because the battle takes the list's place on the screen and the
    // position has to be restored afterwards.
    const engine::Vec2 before = player.find<engine::TableView>()->offset();
    player.tap("onReplayClicked");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_LayerGroupHistoryRecord>();
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible(), header);
    EXPECT_EQ(player.find<engine::TableView>()->offset(), before);
    player.shot("tournament_history_after_replay");

    // A quick switch leaves a page for the old group on its way, which must not stop the paging of the new.
    player.tap("onGruopClicked", {.tag = 2});
    player.expectText("Group 2");
    player.expectText("Semi-finals");
    player.tap("onGruopClicked", {.tag = 5});
    player.expectText("Group 5");
    // Starting a replay here shows that the fights of group 5 really arrived, not just its title.
    player.tap("onReplayClicked");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_LayerGroupHistoryRecord>();

    player.tap("onCloseClick");
    player.window<QOR_LayerPerfectRaceMain>();
    player.tap("onViewSelfRecordClicked");
    player.window<QOR_LayerSelfRaceRecord>();
    player.expectText("Wanderer");
    player.expectText("Quarter-finals");
    player.shot("tournament_own_records");
    player.tap("onReplayClicked");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_LayerSelfRaceRecord>();
    player.tap("onCloseClick");
    player.window<QOR_LayerPerfectRaceMain>();
}

TEST_F(Tournament, ABetOnceePlacedIsLocked)
{
    player.open(FunctionType::PerfectRace);
    player.tap("onGuessClicked");
    player.window<QOR_LayerRaceGuess>();
    player.expectText("20000");
    player.shot("tournament_bet");
    // Players and stakes share one handler and are told apart by their order. Button 2 is the
    // player at place 3, as places count from 1, and button 9 is the stake of 5000; the request
    // checked below confirms both.
    player.tap("onButtonClicked", {.nth = 2});
    player.tap("onButtonClicked", {.nth = 9});
    player.sandbox().replyNext(msg::Guess, msg::GuessReply, u8{3});
    player.tap("onBetClick");
    player.expectText(getMsg(text::BetRefused3));
    // Nothing is chosen again after the refusal, so this also shows that the player and the stake
    // stay selected.
    player.tap("onBetClick");
    player.expectText(getMsg(text::BetPlaced));
    const u32 picked = controller().queryFinalPlayerByPos(3)->getRoleId();
    EXPECT_EQ(player.sandbox().requests(msg::Guess).back(), encode(u32{5000}, picked));
    // Once the bet is accepted, choosing another player brings up a notice instead of changing the
    // choice.
    player.tap("onButtonClicked", {.nth = 0});
    player.expectText(getMsg(text::BetLocked));
    player.shot("tournament_bet_locked");

    player.tap("onCloseClick");
    player.tap("onGuessClicked");
    EXPECT_TRUE(player.window<QOR_LayerRaceGuess>().isLocked());
    // The window was closed and opened again, so the lock and the choice must come from kept state
    // and not from the old window.
    EXPECT_EQ(player.window<QOR_LayerRaceGuess>().getSelectInfo(), 3);
}

TEST_F(Tournament, TheFinalsDrawTheirLinesFromPushesAndShowEachMatch)
{
    goTo(step::FirstRound, 4);
    player.open(FunctionType::PerfectRace);
    // The match is still being fought, so its record cannot be opened yet.
    EXPECT_FALSE(player.canTap("onRecordClicked", {.tag = 1}));
    player.wait(6);
    EXPECT_EQ(controller().getStep(), step::BeforeSecondRound);
    // The winners arrive in messages of their own, after the step has changed, and a place stays
    // null until its player is known. Places 1 to 8 hold the finalists and 9 to 12 the winners of
    // the first round, so 12 is the last one to wait for.
    player.waitUntil([] { return controller().queryFinalPlayerByPos(12) != nullptr; });
    player.shot("tournament_first_round");

    player.tap("onRecordClicked", {.tag = 1});
    player.window<QOR_LayerFinalHistoryRecord>();
    // The record is asked for by the winner's place and not by the button's number: match 1 is
    // place 8 + 1 = 9.
    EXPECT_EQ(player.sandbox().requests(msg::PosHistory).back(), Bytes{9});
    player.expectText("wins the match!");
    player.shot("tournament_final_match");
    player.tap("onReplayClicked");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_LayerFinalHistoryRecord>();

    // A match still being fought counts down to its end, then asks for the record once more.
    goTo(step::SecondRound, 3);
    player.tap("onCloseClick");
    player.window<QOR_LayerPerfectRaceMain>();
    // This call takes the place itself, and 13 is the first match of the second round, following 9
    // to 12.
    controller().onFinalRecordClicked(13);
    player.settle();
    player.window<QOR_LayerFinalHistoryRecord>();
    player.expectText("Decided in 00:00:0");
    player.shot("tournament_match_open");
    player.wait(5);
    player.expectText("wins the match!");
    // One request was for place 9 and two were for place 13, when its window opened and when the
    // countdown ended. Coming back from the replay must not add a fourth.
    EXPECT_EQ(player.sandbox().requests(msg::PosHistory).size(), 3u);
}

TEST_F(Tournament, TheChampionCrownsTheBracketAndTheHomeBanner)
{
    goTo(step::LastMatch, 3);
    player.open(FunctionType::PerfectRace);
    player.wait(5);
    EXPECT_EQ(controller().getStep(), step::None);
    // The step may change before the champion is known, so the name is waited for instead of being
    // expected at once.
    player.waitForText(championName());
    EXPECT_TRUE(drawsPicture(player, "tournament/name_plate.png"));
    player.shot("tournament_champion");
    player.tap("onIconClicked");
    EXPECT_EQ(player.sandbox().requests(10442).back(), encode(sandbox::tournamentChampion(), u16{0}));

    player.open(FunctionType::Home);
    player.window<QOR_LayerHome>();
    player.expectText(championName());
    player.shot("tournament_home_banner");
    // The banner is also a way in: tapping it opens the tournament.
    player.tapText("Champion");
    player.window<QOR_LayerPerfectRaceMain>();
}

TEST_F(Tournament, TheFinalFeedGivesWayToTheBracketsHistory)
{
    goTo(step::None, std::nullopt);
    player.open(FunctionType::PerfectRace);
    // With no fight going on there is no feed to show, so the live entry leads to the recorded
    // fights instead.
    controller().goLiving();
    player.window<QOR_LayerGroupHistoryRecord>();
    // Group number 0 asks for the final bracket, while 1 and up are the groups. The first request
    // is checked because further pages may have followed it.
    EXPECT_EQ(player.sandbox().requests(msg::History).front(), encode(u8{0}, u8{0}, u16{0}, u16{20}));
    player.expectText("Overall winner: " + championName());
    player.scrollTo("Quarter-finals");
    player.shot("tournament_bracket_history");
}

// Nothing opens the final feed while the bracket fights, so it is put in place directly.
TEST_F(Tournament, TheFinalFeedShowsEachRoundAndWhoLeads)
{
    // The default of 600 seconds keeps the round from ending while the feed is watched and a
    // replay is played.
    goTo(step::FirstRound);
    player.open(FunctionType::PerfectRace);
    QOR_FunctionManager::replaceFunctionWindow(controller().createFinalLivingDialog());
    player.window<QOR_LayerFinalRecordLive>();
    // The sandbox's first fight comes within 3 s of the window, and the feed shows it on its next 1.5 s tick.
    player.wait(5);
    player.scrollTo(" leads the quarter-final");
    player.expectText("Round to ");
    player.shot("tournament_final_feed");
    player.tap("onReplayClicked");
    player.finishBattle();
    player.tap("onCloseClick");
    player.window<QOR_LayerFinalRecordLive>();
}

TEST_F(Tournament, AClosedTournamentOrATooLowLevelKeepsThePlayerOut)
{
    plan([](sandbox::TournamentPlan& plan) { plan.canEnter = false; });
    player.open(FunctionType::Home);
    // Tells a client that is already running that the tournament is closed; changing the plan
    // alone would not send it this message.
    player.sandbox().push(msg::IsOpenReply, u8{0});
    player.settle();
    player.open(FunctionType::PerfectRace);
    player.expectText(getMsg(text::Closed));
    // The refused player ends up on the world map and not in a half-open tournament window.
    player.window<QOR_WorldLayerMain>();

    // Nor does the champion's banner at home let the player in.
    player.open(FunctionType::Home);
    // The earlier notice has the same text. If it were still on the screen, the check after the
    // tap would pass without the banner having refused anything.
    player.waitUntil([&] { return !player.sees(getMsg(text::Closed)); });
    player.tapText("Champion");
    player.expectText(getMsg(text::Closed));
    player.window<QOR_LayerHome>();
}

// Stands outside the fixture because the screen's size is set when the Pilot is built, and the
// fixture's own player has the default one.
TEST(TournamentTall, TheBracketKeepsItsPlacesOnATallScreen)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::PerfectRace);
    player.window<QOR_LayerPerfectRaceMain>();
    player.tap("onGroupClicked", {.tag = 8});
    player.window<QOR_LayerGroupHistoryRecord>();
    player.expectText("Group 8");
    player.shot("tournament_history_1136");
    player.tap("onCloseClick");
    player.window<QOR_LayerPerfectRaceMain>();
    player.shot("tournament_bracket_1136");

    player.tap("onViewSelfRecordClicked");
    player.window<QOR_LayerSelfRaceRecord>();
    player.expectText("Quarter-finals");
    player.shot("tournament_own_records_1136");
    // The list stays under the window's title.
    float titleBottom = 0;
    for (const engine::Label* label : player.findAll<engine::Label>()) {
        if (label->text() == "My matches")
            titleBottom = label->worldBounds().bottom();
    }
    // Heights grow upwards, so the list's top must not lie above the title's lower edge. If no
    // label has the title, titleBottom stays 0 and a list above the screen's bottom edge fails the
    // check.
    EXPECT_LE(player.find<engine::TableView>()->worldBounds().top(), titleBottom);
}

} // namespace
