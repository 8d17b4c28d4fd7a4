/*
 * Tests the test stage itself: which control a tap by handler name or text picks, and when it
 * refuses. A tap that a player could not make must fail with a message that gives the cause, which
 * EXPECT_NONFATAL_FAILURE catches and compares. The last two tests cover which texts count as
 * visible and how a stage treats error lines in the log.
 */
#include "Tests/Support/stage/Stage.h"

#include "Engine/base/Log.h"
#include "Engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct StageChecks : testing::Test {
    Button& addButton(Node& parent, int tag, Vec2 position)
    {
        Button& button = *parent.emplaceChild<Button>();
        button.setSize({200, 60});
        button.setPosition(position);
        button.setTag(tag);
        button.setTitle("Confirm");
        button.setHandler([this](Node& sender) { tapped.push_back(sender.tag()); }, "onConfirm");
        return button;
    }

    // A swallowing layer keeps touches from what lies beneath it, so the controls below become
    // unreachable.
    Layer& addPopup()
    {
        Layer& popup = stage.add<Layer>();
        popup.setTouchMode(TouchMode::Swallow);
        return popup;
    }

    Stage stage;
    std::vector<int> tapped;
};

TEST_F(StageChecks, PicksAmongTheReachableControlsInReadingOrder)
{
    addButton(stage.scene(), 1, {320, 900});
    Layer& popup = addPopup();
    addButton(popup, 4, {320, 200});
    addButton(popup, 3, {450, 500});
    addButton(popup, 2, {150, 500});
    // Reads the same as the buttons and stands above them, but is no control, so tapText passes
    // over it.
    popup.emplaceChild<Label>("Confirm")->setPosition({320, 800});

    // Reading order goes from top to bottom, then from left to right: 2 and 3 share a height with
    // 2 further left, and 4 is lower. Button 1 is the highest but lies under the popup, so it is
    // not counted.
    stage.tap("onConfirm");
    stage.tap("onConfirm", {.nth = 1});
    stage.tap("onConfirm", {.tag = 4});
    stage.tapText("Confirm");
    EXPECT_THAT(tapped, ElementsAre(2, 3, 4, 2));
    EXPECT_FALSE(stage.canTap("onConfirm", {.tag = 1}));
}

TEST_F(StageChecks, ATapThatNoFingerCouldMakeFailsAndSaysWhy)
{
    Button& button = addButton(stage.scene(), 1, {320, 2000});
    stage.add<Label>("Caption").setPosition({320, 100});
    EXPECT_NONFATAL_FAILURE(stage.tap("onConfirm"), "off screen");
    EXPECT_NONFATAL_FAILURE(stage.tap("onMissing"), "Texts on screen: Caption");
    button.setY(500);
    button.setEnabled(false);
    EXPECT_NONFATAL_FAILURE(stage.tapText("Confirm"), "disabled");
    button.setEnabled(true);
    addPopup();
    EXPECT_NONFATAL_FAILURE(stage.tap(button), "covered by engine::Layer");
    EXPECT_NONFATAL_FAILURE(stage.tapText("Caption"), "covered");
    // Added after the popup and at the caption's place, so the button now covers it too.
    addButton(stage.scene(), 2, {320, 100});
    EXPECT_NONFATAL_FAILURE(stage.tapText("Caption"), "covered");
    EXPECT_TRUE(tapped.empty());
}

TEST_F(StageChecks, SeesOnlyWhatAPlayerWould)
{
    // The label's own position stays the same; what differs is the state of its holder.
    const auto addInHolder = [&](std::string_view text) -> Node& {
        Node& holder = stage.add<Node>();
        holder.emplaceChild<Label>(text)->setPosition({320, 500});
        return holder;
    };
    addInHolder("shown");
    addInHolder("hidden").setVisible(false);
    addInHolder("transparent").setOpacity(0);
    // The holder is given no size, so clipping to it leaves nothing of the label.
    addInHolder("clipped").setClipsChildren(true);
    addInHolder("off screen").setX(900);
    addInHolder("flat").setScale(0);
    EXPECT_THAT(stage.texts(), ElementsAre("shown"));
}

TEST(StageErrors, OnlyDeclaredErrorLinesPass)
{
    // The stage lives inside the lambda, so it is destroyed, and the log judged, while the macro
    // is still catching failures.
    const auto run = [](std::string_view expected, std::vector<std::string> lines) {
        Stage stage;
        stage.expectError(expected);
        for (const std::string& line : lines)
            log::error("{}", line);
    };
    EXPECT_NONFATAL_FAILURE(run("picture", {"no such picture", "no such text"}), "no such text");
    // An expected error that never comes is a failure as well.
    EXPECT_NONFATAL_FAILURE(run("picture", {}), "No error in the log");
}

} // namespace
} // namespace engine
