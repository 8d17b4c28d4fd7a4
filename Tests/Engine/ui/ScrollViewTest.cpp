/*
 * Moves a 600 by 600 scroll view over content 5000 high, by code, drags, flings and the wheel.
 * Offset 0 shows the bottom of the content and kTop its top, and a finger that moves up the screen
 * raises the offset. The listener counts its notices apart for drags and for other movement, and
 * the items count taps, which tells whether a gesture was taken as a scroll or as a tap.
 */
#include "Engine/ui/ScrollView.h"

#include "Engine/ui/MenuItem.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Scrolling : testing::Test {
    Scrolling()
    {
        view.setContentSize({600, 5000});
        view.scrollToTop();
        view.setScrollListener([this] { ++(view.isDragging() ? dragNotices : otherNotices); });
    }

    MenuItem& addItem(Node& parent, Vec2 onScreen)
    {
        MenuItem& item = *parent.emplaceChild<MenuItem>();
        item.setSize({200, 200});
        // Converted from screen coordinates, so the item lies under the given point however far
        // the content is scrolled.
        item.setPosition(parent.toLocal(onScreen));
        item.setHandler([this](Node&) { ++taps; });
        return item;
    }

    // The view's height less the content's: at -4400 their top edges meet.
    static constexpr float kTop = 600 - 5000;

    Stage stage;
    // Created on the stage, so it must be declared after it.
    ScrollView& view = stage.add<ScrollView>(Size{600, 600});
    int dragNotices = 0;
    int otherNotices = 0;
    int taps = 0;
};

TEST_F(Scrolling, CodeMovesTheContentUnclampedAndUnannounced)
{
    EXPECT_EQ(view.offset().y, kTop);
    // 900 lies beyond the end at 0, yet neither a new content size nor a second of frames pulls it
    // back.
    view.setOffset({0, 900});
    view.setContentSize({600, 3000});
    stage.wait(1);
    EXPECT_EQ(view.offset().y, 900);

    int ends = 0;
    view.animateOffset({0, -100}, 0.2f, ease::sineOut, [&] { ++ends; });
    stage.wait(0.3f);
    EXPECT_EQ(view.offset().y, -100);
    view.animateOffset({0, -900}, 0.2f, ease::linear, [&] { ++ends; });
    // Stopped before its first frame, the animation moves nothing and does not call its end
    // callback, so ends stays at 1.
    view.container().stopAllActions();
    stage.wait(0.3f);
    EXPECT_EQ(view.offset().y, -100);
    EXPECT_EQ(ends, 1);
    view.setContainer(make<Node>());
    EXPECT_EQ(dragNotices + otherNotices, 0);
}

TEST_F(Scrolling, ADragScrollsAndCancelsTheTapButAWobbleDoesNot)
{
    addItem(view.container(), {300, 300});
    stage.drag({300, 300}, {304, 305});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view.offset().y, kTop);

    otherNotices = 0;
    stage.drag({300, 300}, {300, 380});
    stage.wait(1);
    EXPECT_EQ(taps, 1);
    // The content follows by the full 80, including the stretch that was needed to tell a drag
    // from a tap.
    EXPECT_NEAR(view.offset().y, kTop + 80, 0.1);
    EXPECT_GT(dragNotices, 0);
    EXPECT_GT(otherNotices, 0);
}

TEST_F(Scrolling, WithTouchOffItStillClipsAndItsControlsTakeTaps)
{
    view.setTouchEnabled(false);
    // The item reaches across the view's upper edge at 600: the tap at 650 meets its clipped part,
    // the one at 550 its visible part.
    addItem(view.container(), {300, 600});
    stage.tapAt({300, 650});
    EXPECT_EQ(taps, 0);
    stage.tapAt({300, 550});
    EXPECT_EQ(taps, 1);
    stage.drag({100, 100}, {100, 400});
    EXPECT_EQ(view.offset().y, kTop);
}

TEST_F(Scrolling, AFlingCoastsUntilAFingerOrCodeStopsIt)
{
    // The last way is a tap on an item; it is spent on stopping the content, so taps stays 0.
    const std::function<void()> stops[] = {
        [&] { view.stopInertia(); },
        [&] { view.container().setY(-2000); },
        [&] {
            addItem(view.container(), {300, 300});
            stage.tapAt({300, 300});
        },
    };
    for (const auto& stop : stops) {
        view.scrollToTop();
        stage.fling({50, 100}, {50, 400});
        stage.wait(0.2f);
        // The finger moves only 300, so more than 500 shows that the content coasts on.
        EXPECT_GT(view.offset().y, kTop + 500);
        stop();
        const Vec2 stoppedAt = view.offset();
        stage.wait(1);
        EXPECT_EQ(view.offset(), stoppedAt);
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(Scrolling, ItSpringsBackFromItsEndsOrStopsAtThem)
{
    for (const bool bounces : {true, false}) {
        view.setBounces(bounces);
        view.scrollToTop();
        stage.drag({300, 500}, {300, 100});
        // Pulled past its top, the content follows the finger only if the view bounces.
        EXPECT_EQ(view.offset().y < kTop, bounces);
        stage.wait(1);
        EXPECT_EQ(view.offset().y, kTop);

        view.setOffset({0, -500});
        stage.fling({300, 100}, {300, 500});
        stage.wait(1.5f);
        EXPECT_EQ(view.offset().y, 0);
    }
}

TEST_F(Scrolling, NestedViewsEachTakeTheirOwnAxis)
{
    ScrollView& strip = *view.container().emplaceChild<ScrollView>(Size{600, 600}, Direction::Horizontal);
    // At kTop the content is shifted down by 4400, so this height brings the strip into view.
    strip.setY(-kTop);
    strip.setContentSize({2000, 600});

    // 200 across and 40 up belongs to the strip, which ignores the upward part. The next drag, 40
    // across and 200 up, goes to the outer view.
    stage.drag({400, 300}, {200, 340});
    EXPECT_NEAR(strip.offset().x, -200, 0.1);
    EXPECT_EQ(view.offset().y, kTop);
    stage.drag({400, 100}, {360, 300});
    EXPECT_NEAR(strip.offset().x, -200, 0.1);
    EXPECT_NEAR(view.offset().y, kTop + 200, 0.1);
}

TEST_F(Scrolling, TheWheelScrollsWithinTheEndsAndTapsNothing)
{
    addItem(view.container(), {300, 300});
    touches::wheel({300, 300}, -1);
    EXPECT_GT(view.offset().y, kTop);
    touches::wheel({300, 300}, 50);
    EXPECT_EQ(view.offset().y, kTop);
    EXPECT_EQ(otherNotices, 2);
    EXPECT_EQ(taps, 0);
}

} // namespace
} // namespace engine
