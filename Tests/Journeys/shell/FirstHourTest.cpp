/*
 * Plays the game's opening as a new player who taps where the guide points, from the prologue
 * battle through the guided lessons and a stretch of free play to the arena. The guide's state
 * decides the way: followGuide repeats waiting, reading and tapping until the guide is finished or
 * falls silent, and playOnAlone then fights until the arena level lets it go on. Callers must keep
 * that order. One test inspects each step on screen, the other logs out at each step, and both end
 * with the same checks against the server's records.
 */
#include "Engine/scene/Touch.h"
#include "Engine/ui/Control.h"
#include "Game/arena/ladder/QOR_PvpLayerMain.h"
#include "Game/battle/campaign/CampaignIds.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/story/QOR_LayerStoryPlayer.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/partners/data/PartnerIds.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/tutorial/QOR_TutorialLayer.h"
#include "Game/shell/tutorial/QOR_TutorialLayerFunction.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/QOR_TutorialPosLayer.h"
#include "Sandbox/features/arena/Ladder.h"
#include "Sandbox/features/battle/Campaign.h"
#include "Sandbox/features/shell/Tutorial.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Tests/Support/pilot/Pilot.h"
#include "Tests/Support/stage/Screen.h"

#include <gmock/gmock.h>

#include <numbers>
#include <set>

namespace {

// The item that the guide has the first team member put on and strengthen.
constexpr u16 kAxe = 20204;
// Reaching this level ends the free play and brings the guide back.
constexpr int kArenaLevel = 5;
// The seconds in which the next step has to appear, with loading over.
constexpr float kStepLimit = 5;
constexpr float kReadingSeconds = 0.6f;
constexpr const char* kFreeStages[] = {"Haystack Ambush", "Tusker's Wallow", "Wood's Edge"};

QOR_TutorialManager& guide()
{
    return instance<QOR_TutorialManager>();
}

/// Someone who has never played, and taps only where the guide points for as long as it does.
class Newcomer : public Pilot {
public:
    // Resets the guide's progress on the server before launch, then passes what comes before the
    // first step: logging in, the prologue fight and the choice of a role, by the tag of its
    // button.
    Newcomer(float height, int starter)
        : Pilot(Start::Launch, {.screen = {640, height}, .adjust = [](sandbox::Player& player) {
                                    player.state<sandbox::Tutorial>().finishedPart = 0;
                                }})
    {
        tap("onLoginClicked");
        finishBattle();
        tap("onRoleClicked", {.tag = starter});
        tap("onOkClicked");
        tap("onNextClicked");
    }

    /// Does as told until the guide leaves. `beforeStep` sees each step, and says whether to take it.
    void followGuide(const std::function<bool(int step)>& beforeStep)
    {
        // Stops at the first failure too, so that one wrong step does not lead to a long row of
        // failures that follow from it.
        while (!testing::Test::HasFailure() && !guide().isTutorialFinished() && !isOnTheirOwn()) {
            if (!waitUntil([this] { return showsStep() && !isLoading(); }, kStepLimit))
                return;
            // Read before the callback runs, because a callback that logs out replaces the step on
            // show.
            const int step = guide().getCurID();
            const std::string words = guide().getCurrentStep()->getText();
            SCOPED_TRACE(fmt::format("Step {}: {}", step, words));
            waitForText(words);
            wait(kReadingSeconds);
            // When the callback declines, the loop simply looks at the guide again, which may by
            // then show this step anew or another one.
            if (beforeStep(step))
                takeStep();
        }
    }

    /// Fights on from the fourth stage until the arena opens.
    void playOnAlone()
    {
        open(FunctionType::Absolved);
        tap("onChapterClicked", {.row = "Clover Meadow"});
        for (const char* stage : kFreeStages) {
            EXPECT_FALSE(showsStep() || guide().getIsGuiding());
            // New levels may have opened features whose announcements cover the map. The loop
            // closes them one after the other until none is left.
            while (find<QOR_TutorialLayerFunction>() && tap("onCloseClicked")) {
            }
            // Shown when a chapter has been completed; the stage wanted next is then in the
            // following one.
            if (sees("Next chapter"))
                tapText("Next chapter");
            scrollTo(stage);
            tap("onDungeonClicked", {.row = stage});
            tap("onChallengeClicked");
            watchFight();
        }
    }

    // The server's side stays as it was, so what the guide does after the login shows what had
    // really been saved.
    void quitAndReturn()
    {
        QOR_UserManager::getInstance()->doLogout();
        settle();
        logIn();
    }

    /// Each lesson has left its mark on the server, and no fight or meal was repeated.
    void expectGraduated()
    {
        EXPECT_TRUE(guide().isTutorialFinished());
        EXPECT_FALSE(showsStep());
        window<QOR_PvpLayerMain>();
        sandbox().adjust([](sandbox::Player& player) {
            // The lessons are checked by what they left behind: a second team member, and the
            // first one wearing just the axe, raised above level 1.
            const auto& team = player.state<sandbox::Partners>().team;
            EXPECT_NE(team[1], 0u);
            const auto worn = player.state<sandbox::Items>().wornBy(team[0]);
            ASSERT_EQ(worn.size(), 1u);
            EXPECT_EQ(worn.front()->templateId, kAxe);
            EXPECT_GT(worn.front()->level, 1);
            const auto& ladder = player.state<sandbox::Ladder>();
            EXPECT_LT(ladder.rankOf(player.role.id), ladder.size());
        });
        // Three guided fights and the three free ones make six. A higher count would mean that a
        // fight was repeated after a logout.
        EXPECT_EQ(sandbox().requests(campaign::msg::Fight).size(), 3 + std::size(kFreeStages));
        EXPECT_EQ(sandbox().requests(partner::msg::LevelUp).size(), 1u);
    }

    /// The controls that a finger reaches at the middle and the rim of the pointer's hole.
    std::set<std::string> controlsInHole()
    {
        constexpr float kRim = 39;
        constexpr int kProbes = 16;
        std::set<std::string> reached;
        for (int probe = 0; probe <= kProbes; ++probe) {
            const float angle = 2 * std::numbers::pi_v<float> * float(probe) / kProbes;
            const Vec2 point = hole() + Vec2{std::cos(angle), std::sin(angle)} * (probe < kProbes ? kRim : 0);
            engine::touches::begin(point);
            for (const engine::Control* control : findAll<engine::Control>()) {
                if (engine::touches::isClaimedBy(*control) && !control->handlerName().empty())
                    reached.insert(fmt::format("{} {}", control->handlerName(), fmt::ptr(control)));
            }
            // Cancelling the touch instead of ending it keeps the probe from setting off the
            // control it landed on.
            engine::touches::cancel();
        }
        return reached;
    }

    /// What the skip button, where there is one, lies over: the pointer's hole, the lesson's words or the role's
    /// face.
    std::vector<std::string> coveredBySkip()
    {
        std::vector<std::string> covered;
        const auto controls = findAll<engine::Control>();
        const auto skip = std::ranges::find(controls, "onSkipClicked", &engine::Control::handlerName);
        // Without a skip button or a pointer there is nothing to compare, and hole() needs the
        // pointer's layer to be open.
        if (skip == controls.end() || !find<QOR_TutorialPosLayer>())
            return covered;
        const Rect button = (*skip)->worldBounds();
        const auto check = [&](std::string_view what, const Rect& area) {
            if (!button.intersection(area).size.isEmpty())
                covered.emplace_back(what);
        };
        check("the hole", {hole() - Vec2{40, 40}, Size{80, 80}});
        const std::string words = guide().getCurrentStep()->getText();
        // A step may have no words; the search by text is left out then.
        for (const engine::Node* shown : words.empty() ? screen::Nodes() : screen::nodesShowing(words))
            check("the words", shown->worldBounds());
        for (const engine::Control* face : controls) {
            if (face->handlerName() == "onHeadClikced")
                check("the face", face->worldBounds());
        }
        return covered;
    }

private:
    // A step is either a dialogue, which takes a tap anywhere, or a pointer with a hole to tap
    // through.
    bool showsStep() { return find<QOR_TutorialLayer>() || find<QOR_TutorialPosLayer>(); }
    bool isLoading() { return scene().childByTag(QOR_ResWindow::kLoadingTag) != nullptr; }
    Vec2 hole() { return window<QOR_TutorialPosLayer>().root()->toWorld({}); }

    // The guide has reached the part for free play and the level is still below the arena's. Once
    // the level is there this turns false, and followGuide can be called again.
    static bool isOnTheirOwn()
    {
        return guide().getCurPart() == sandbox::Tutorial::kFreePlayPart &&
               instance<QOR_RoleData>().getLevel() < kArenaLevel;
    }

    void takeStep()
    {
        const int step = guide().getCurID();
        // A pointer's step must be tapped in its hole; for a dialogue the middle of the screen
        // will do.
        tapAt(find<QOR_TutorialLayer>() ? scene().size().center() : hole());
        watchFight();
        // The tap must move the guide on by exactly one step, after any fight it started has been
        // played to its end.
        EXPECT_EQ(guide().getCurID(), step + 1);
    }

    void skipStory()
    {
        // The button is not there from the first moment of a story, so the tap happens only if the
        // wait succeeds.
        if (find<QOR_LayerStoryPlayer>())
            waitUntil([this] { return canTap("onPlotOverClicked"); }) && tap("onPlotOverClicked");
    }

    /// With the stories before and after it; nothing happens unless a fight has just been asked for.
    void watchFight()
    {
        skipStory();
        // Most steps start no fight and end here.
        if (!find<QOR_BattleScene>())
            return;
        EXPECT_FALSE(guide().getHasTutorialDilog()) << "spoke before the fight";
        finishBattle();
        // The arena fight is the one that finishes the guide, and its result has windows of its
        // own instead of the plain OK button.
        if (guide().isTutorialFinished())
            return collectArenaSpoils();
        tap("onOkClicked");
        wait(3);
        skipStory();
    }

    // The windows follow one another in a fixed order, and each handler exists only once the one
    // before it has been dealt with.
    void collectArenaSpoils()
    {
        waitForText("Spoils of victory");
        tap("onBtnBoxClicked");
        waitForText("Collect");
        tap("onBtnConfirm");
        tap("onRightOkClicked");
        waitForText("on your best");
        tap("onGetReward");
    }
};

TEST(FirstHour, ANewPlayerFollowsTheGuideFromThePrologueToTheArena)
{
    Newcomer player(960, 1);
    const auto look = [&](int step) {
        player.shot(fmt::format("first_hour_{:02}", step));
        // A tap on a neighbour would finish the step too, and lead where the script does not.
        if (guide().getIsGuiding()) {
            EXPECT_THAT(player.controlsInHole(), testing::SizeIs(1));
        }
        EXPECT_THAT(player.coveredBySkip(), testing::IsEmpty());
        return true;
    };
    player.followGuide(look);
    // Free play presumes that the guide has let go, so going on after a failure would only hide
    // its cause.
    ASSERT_FALSE(HasFailure());
    player.playOnAlone();
    // The arena level has been reached, and the guide speaks again for its last part.
    player.followGuide(look);
    player.shot("first_hour_end");
    player.expectGraduated();

    player.quitAndReturn();
    EXPECT_TRUE(guide().isTutorialFinished());
}

TEST(FirstHour, QuittingAtAnyStepResumesWithoutLosingOrRepeatingALesson)
{
    Newcomer player(1136, 2);
    std::set<int> quitAt;
    const auto quitOnce = [&](int step) {
        // A step seen for the first time is left by logging out and is not taken. When the guide
        // shows it again the insertion fails, and the step is carried out, so each step is
        // interrupted once and the loop still ends.
        if (!quitAt.insert(step).second)
            return true;
        player.quitAndReturn();
        return false;
    };
    player.followGuide(quitOnce);
    ASSERT_FALSE(HasFailure());
    // One more logout between the guide and the free play, where no step is on show.
    player.quitAndReturn();
    player.playOnAlone();
    player.followGuide(quitOnce);
    player.expectGraduated();
}

} // namespace
