/*
 * Drives the windows that give the player feedback: the loading overlay, toasts, dialogs, the
 * input box and the upgrade animation. Callbacks made by `note` append a word to `notes`, whose
 * content and order then tell which of them ran. Whether a touch passes through to the scene shows
 * if a window is still blocking.
 */
#include "Game/core/dialogs/QOR_InputLayerEditbox.h"
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/dialogs/QOR_ShowMessageWindow.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Tests/Game/core/window/WindowTest.h"

namespace {

using testing::ElementsAre;

class Feedback : public WindowTest {
protected:
    // The backdrop is the one child that the scene should still have after the toasts are gone.
    Feedback() { add<Sprite>("jpg/jpg_common.png").setPosition({320, 480}); }

    std::function<void()> note(std::string word)
    {
        return [this, word] { notes.push_back(word); };
    }

    std::vector<std::string> notes;
};

TEST_F(Feedback, TheOverlayBlocksUntilItsLatestTimeOutOrItsRemoval)
{
    // Removing an overlay that was never shown must do no harm.
    QOR_ResWindow::removeLoading();
    QOR_ResWindow::showLoading(15, note("first"));
    shot("overlay");
    wait(9);
    // The second call comes after 9 seconds and moves the end from 15 to 24. At 23 the overlay
    // still blocks, and at about 24.1 it is gone. Only the later callback runs.
    QOR_ResWindow::showLoading(15, note("second"));
    wait(14);
    EXPECT_FALSE(passes({10, 10}));
    wait(1.1f);
    EXPECT_TRUE(passes({10, 10}));

    QOR_ResWindow::showLoading(1, note("removed"));
    QOR_ResWindow::removeLoading();
    EXPECT_TRUE(passes({10, 10}));
    // Waits beyond the one second to show that a removed overlay does not call back later.
    wait(2);
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(Feedback, ATimeOutCanStartTheNextWait)
{
    // The callback opens a new overlay while the old one is ending; that ending must not take the
    // new one away. Two waits of one second fit into 2.2.
    QOR_ResWindow::showLoading(1, [this] { QOR_ResWindow::showLoading(1, note("again")); });
    wait(2.2f);
    EXPECT_THAT(notes, ElementsAre("again"));
}

TEST_F(Feedback, ToastsStackWithoutRepeatsAndLeaveNothingBehind)
{
    constexpr ResultText kRefusals[] = {{2, 10550}};
    const std::string longText = "This toast is too long for one line, so it wraps and its plate grows with it.";
    QOR_ResWindow::showResult(2, kRefusals);
    // The table has no text for result 3, so no toast appears. The second result 2 repeats a toast
    // that is still shown and is dropped too, which leaves three texts.
    QOR_ResWindow::showResult(3, kRefusals);
    QOR_ResWindow::showMessage(longText);
    QOR_ResWindow::showResult(2, kRefusals);
    QOR_ResWindow::showEnhanceEffect("Energy +20", 216);
    wait(0.4f);
    shotNow("toasts");
    EXPECT_THAT(texts(), ElementsAre("Energy +20", longText, getMsg(10550)));
    EXPECT_TRUE(passes({320, 540}));

    for (int i = 0; i < 30; ++i)
        QOR_ResWindow::showMessage(std::to_string(i));
    // However many messages arrive, the older toasts give way and four remain.
    EXPECT_EQ(findAll<QOR_ShowMessageWindow>().size(), 4u);
    wait(3);
    EXPECT_EQ(scene().children().size(), 1u);
}

TEST_F(Feedback, EachDialogButtonRunsItsOwnCallbackAndCloses)
{
    for (const char* handler : {"onConfirmClicked", "onBackClicked"}) {
        QOR_ResWindow::showMessage("Out of energy",
                                   "Spend 50 gold to restore 60 energy? You can do so 3 more times today.", "Buy",
                                   "Not now", note("left"), note("right"));
        shot("dialog-two-buttons");
        // The handlers for a single button and for closing belong to other layouts and must not be
        // reachable in this one.
        EXPECT_FALSE(canTap("onConfirmClicked2") || canTap("onCloseClick") || passes({10, 10}));
        tap(handler);
        EXPECT_FALSE(find<QOR_LayerDialogMessage>());
    }
    EXPECT_THAT(notes, ElementsAre("left", "right"));
}

TEST_F(Feedback, ADialogCanOpenTheNextWhoseLongTextScrolls)
{
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "A long message wraps and scrolls. ";
    // The captured text and the test itself outlive both dialogs' use of this callback, which
    // opens the second one while the first is closing.
    QOR_ResWindow::showMessage("Notice", "The connection was lost.", "Retry",
                               [&] { QOR_ResWindow::showMessage("Details", longText, "OK"); });
    shot("dialog-one-button");
    const Node& line = find<ScrollView>()->container();
    const Node& room = *line.parent()->parent();
    // Checks that a short text sits in the middle: its lower edge plus half its height meets half
    // the height of the room.
    EXPECT_NEAR(room.toLocal(line.worldPosition()).y + line.size().height / 2, room.size().height / 2, 1);
    EXPECT_FALSE(canTap("onCloseClick") || canTap("onConfirmClicked"));
    tapText("Retry");
    shot("dialog-long");
    ASSERT_EQ(findAll<QOR_LayerDialogMessage>().size(), 1u);
    const ScrollView& view = *find<ScrollView>();
    // Equal widths leave nothing to scroll sideways. The text is taller than the view, so it
    // starts at its negative minimum offset.
    EXPECT_EQ(view.contentSize().width, view.size().width);
    EXPECT_LT(view.offset().y, 0);
    EXPECT_EQ(view.offset(), view.minOffset());
}

TEST_F(Feedback, TheInputBoxLeavesClosingToItsCallback)
{
    auto& input = add<QOR_InputLayerEditbox>();
    input.setEditboxPlaceHolder("Gift code");
    input.setConfirmCallBack([this](const std::string& text, QOR_InputLayerEditbox&) { notes.push_back(text); });
    shot("input-box");
    fill(0, "MOON-42");
    tap("onConfirmClicked2");
    EXPECT_THAT(notes, ElementsAre("MOON-42"));
    // The box is still open after its callback ran, so it can be tapped again. Without a callback,
    // confirming closes it.
    input.setConfirmCallBack({});
    tap("onConfirmClicked2");
    EXPECT_FALSE(find<QOR_InputLayerEditbox>());
}

TEST_F(Feedback, TheUpgradeAnimationBlocksForTwoSecondsEvenUnseen)
{
    using Type = QOR_LayerUpgradeEffect::Type;
    // The types run from 1 to 4; a value on either side of that range creates nothing.
    EXPECT_FALSE(QOR_LayerUpgradeEffect::createWithType(Type(0)) || QOR_LayerUpgradeEffect::createWithType(Type(5)));
    for (const Type type : {Type::LevelUp, Type::Breakthrough, Type::Awakening, Type::StarUpgrade}) {
        const auto effect = QOR_LayerUpgradeEffect::createWithType(type, note("done"));
        scene().addChild(effect);
        wait(1);
        shotNow(fmt::format("upgrade-{}", int(type)));
        // The first type is hidden halfway through. It must go on blocking, then end on time and
        // call back like the others, so four notes are expected.
        effect->setVisible(type != Type::LevelUp);
        EXPECT_FALSE(passes({10, 10}));
        wait(1.1f);
        EXPECT_TRUE(passes({10, 10}));
    }
    EXPECT_EQ(notes.size(), 4u);
}

} // namespace
