#include "Sandbox/features/shell/Tutorial.h"

#include "Engine/services/Files.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/shell/tutorial/QOR_TutorialLayer.h"
#include "Game/shell/tutorial/QOR_TutorialLayerFunction.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/QOR_TutorialPosLayer.h"
#include "Game/shell/tutorial/TutorialPause.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kGreeting = "Héllo, 勇者 𠮷! I am Hoot, and I will show you around.";

constexpr std::string_view kScript = R"(<tutorials>
  <tutorial part="1" type="2" tagid="1000" sound="-1" text="Héllo, 勇者 𠮷! I am Hoot, and I will show you around."/>
  <tutorial part="1" tagid="1066" comp="1" text="Tap here to see more."/>
  <tutorial part="2" type="2" tagid="1000" rolelevel="13" comp="1" sound="-1" cellIndex="3" text="You have grown."/>
  <tutorial part="17" tagid="1066" text="Once more."/>
  <tutorial part="25" tagid="1000" text="Go home."/>
  <tutorial part="26" tagid="1115" text="Step in."/>
  <tutorial part="27" type="2" tagid="1000" text="The end marker."/>
</tutorials>)";

/// A player who logs in with the script above and the given part behind them.
class Learner : public Pilot {
public:
    explicit Learner(u16 finishedPart, u16 level = 1, float height = 960)
        : Pilot(Start::Launch, {.screen = {640, height},
                                .adjust =
                                    [=](sandbox::Player& player) {
                                        player.setLevel(level);
                                        player.state<sandbox::Tutorial>().finishedPart = finishedPart;
                                    },
                                .keepNotice = true})
    {
        const std::string folder = userFolder() + "script/";
        engine::files::makeFolder(folder + "config/tutorial");
        engine::files::write(folder + "config/tutorial/tutorial.cb", QOR_XmlFile::encrypt_stream(std::string(kScript)));
        auto paths = engine::files::searchPaths();
        paths.insert(paths.begin(), folder);
        engine::files::setSearchPaths(paths);

        logIn();
        EXPECT_FALSE(showsStep()) << "under the notice";
        tap("onNextClicked");
    }

    bool showsStep() { return find<QOR_TutorialLayer>() || find<QOR_TutorialPosLayer>(); }
    u16 savedPart()
    {
        return sandbox().inspect(
            [](sandbox::Player& player) { return player.state<sandbox::Tutorial>().finishedPart; });
    }
};

QOR_TutorialManager& guide()
{
    return instance<QOR_TutorialManager>();
}

TEST(Tutorial, ATalkAndAPointerBlockAllElseFinishAndAreSaved)
{
    for (const float height : {960.f, 1136.f}) {
        Learner player(0, 1, height);
        player.window<QOR_TutorialLayer>();
        EXPECT_FALSE(player.canTap("onMoreClicked"));
        EXPECT_FALSE(player.sees(kGreeting));
        player.tapAt({320, 480});
        EXPECT_TRUE(player.sees(kGreeting));
        player.shot(fmt::format("tutorial_talk_{}", height));
        player.tapAt({320, 480});

        player.expectText("Tap here to see more.");
        EXPECT_TRUE(guide().getIsGuiding());
        EXPECT_FALSE(player.canTap("onEntranceClicked") || player.canTap("onSkipClicked"));
        EXPECT_EQ(player.savedPart(), 0);
        player.tap("onMoreClicked");

        EXPECT_EQ(player.savedPart(), 1);
        EXPECT_EQ(player.sandbox().requests(tutorial::msg::LogStep), (std::vector<sandbox::Bytes>{{0, 1}, {0, 2}}));
        EXPECT_FALSE(player.showsStep()) << "the next step waits for its level";
        EXPECT_FALSE(guide().getIsGuiding());
    }
}

TEST(Tutorial, ATalkIsTypedInWholeCharacters)
{
    Learner player(0);
    for (int frame = 0; frame < 60; ++frame, player.step()) {
        for (const std::string& text : player.texts()) {
            if (text.starts_with("Hé") && text.size() < kGreeting.size()) {
                EXPECT_NE(kGreeting[text.size()] & 0xC0, 0x80) << text;
            }
        }
    }
    EXPECT_TRUE(player.sees(kGreeting));
}

TEST(Tutorial, ResumesAtItsSavedPartAndSkipEndsIt)
{
    for (const float height : {960.f, 1136.f}) {
        Learner player(1, 13, height);
        player.waitForText("You have grown.");
        EXPECT_EQ(guide().getCellIndex(), 2);
        player.tapAt({320, 480});
        player.expectText("Once more.");
        player.shot(fmt::format("tutorial_pointer_{}", height));

        guide().reportTap(tutorial::tag::Shop);
        EXPECT_TRUE(player.showsStep()) << "another button's tap finishes nothing";
        player.tap("onSkipClicked");
        EXPECT_FALSE(player.showsStep());
        EXPECT_TRUE(guide().isTutorialFinished());
        EXPECT_EQ(player.savedPart(), 27);
    }
}

TEST(Tutorial, ADialogTakesTheStepBackAndAStrayTagDoesNotOutliveThat)
{
    Learner player(0);
    {
        const TutorialPause dialog("dialog");
        player.step();
        EXPECT_FALSE(player.showsStep());
        guide().reportTap(tutorial::tag::Shop);
    }
    player.waitForText(kGreeting);
    player.tapAt({320, 480});
    player.expectText("Tap here to see more.");
}

TEST(Tutorial, IsOverForWhoeverHasNoNextPart)
{
    for (const auto& [part, level] : {std::pair<u16, u16>{0, 2}, {2, 13}, {26, 13}, {27, 13}}) {
        Learner player(part, level);
        EXPECT_TRUE(guide().isTutorialFinished()) << part;
        EXPECT_FALSE(player.showsStep());
    }
}

TEST(Tutorial, AnInterruptedAnnouncementIsMadeAgainAndLeadsOn)
{
    Learner player(25, 5);
    player.window<QOR_TutorialLayerFunction>();
    player.expectText("Step in.");
    player.tap("onEnterClicked");
    EXPECT_TRUE(guide().isTutorialFinished());
    EXPECT_FALSE(player.showsStep() || player.find<QOR_TutorialLayerFunction>());
}

} // namespace
