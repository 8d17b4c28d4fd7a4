/*
 * Sends touches to menu items and buttons on a test stage and checks which handlers fire.
 * addControl() puts each control at the same spot, so a later one lies over an earlier one, and
 * its handler appends the control's letter to fired; tapSpot() taps there and returns the letters.
 * Two tests look instead at what a pressed item draws and at the title and colour a button shows
 * in each state.
 */
#include "Engine/gfx/Canvas.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/MenuItem.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 kSpot{300, 400};

struct Controls : testing::Test {
    template <class T = MenuItem>
    T& addControl(Node& parent, char mark)
    {
        T& control = *parent.emplaceChild<T>();
        control.setSize({200, 80});
        control.setPosition(kSpot);
        control.setHandler([this, mark](Node&) { fired += mark; });
        return control;
    }

    std::string tapSpot()
    {
        stage.tapAt(kSpot);
        return std::exchange(fired, {});
    }

    Stage stage;
    std::string fired;
};

TEST_F(Controls, FireOnlyWhenTheFingerLiftsInside)
{
    MenuItem& item = addControl(stage.scene(), 'a');
    item.setSelected(true);

    // One drag starts inside and lifts outside, the other the reverse; neither is a tap.
    stage.drag(kSpot, {300, 700});
    stage.drag({300, 700}, kSpot);
    touches::wheel(kSpot, 1);
    EXPECT_EQ(fired, "");

    touches::begin(kSpot);
    touches::move({300, 700});
    EXPECT_FALSE(item.isPressed());
    // The end carries its own position, so the finger counts as back inside without another move.
    touches::end(kSpot);
    EXPECT_EQ(fired, "a");
    EXPECT_TRUE(item.isSelected());
}

TEST_F(Controls, TransparentOnesTakeTapsButHiddenAndDisabledOnesLetThemThrough)
{
    addControl(stage.scene(), 'b');
    Menu& menu = stage.add<Menu>();
    MenuItem& item = addControl(menu, 'a');

    // Item a lies over b, so the letter tells which of them took the tap.
    item.setOpacity(0);
    EXPECT_EQ(tapSpot(), "a");
    menu.setEnabled(false);
    EXPECT_EQ(tapSpot(), "b");
    menu.setEnabled(true);
    item.setEnabled(false);
    EXPECT_EQ(tapSpot(), "b");
    item.setEnabled(true);
    menu.setVisible(false);
    EXPECT_EQ(tapSpot(), "b");
}

TEST_F(Controls, AMenuThatDoesNotSwallowStillFiresOneItemOnly)
{
    addControl(stage.scene(), 'c');
    Menu& menu = stage.add<Menu>();
    addControl(menu, 'b');
    addControl(menu, 'a');
    // The touch goes on past the menu to c, but b, which lies under a in the same menu, stays
    // silent.
    menu.setSwallowsTouches(false);
    EXPECT_EQ(tapSpot(), "ac");
}

TEST_F(Controls, AHandlerMayRemoveItsControlAndReplaceItself)
{
    MenuItem& item = addControl(stage.scene(), 'a');
    // The handler clears itself and removes its sender, then uses both its capture and the sender,
    // so both must last until it returns. The word is too long to be stored inside the string
    // object, so reading it after an early destruction would touch freed memory. An untagged node
    // has the tag -1.
    item.setHandler([this, &item, word = std::string(40, 'x')](Node& sender) {
        item.setHandler({});
        sender.removeFromParent();
        fired = word + std::to_string(sender.tag());
    });
    EXPECT_TRUE(tapSpot().ends_with("x-1"));
}

TEST_F(Controls, ThePressedLookCoversTheChildrenAndLeavesTheScaleAlone)
{
    MenuItem& item = addControl(stage.scene(), 'a');
    item.setScale(2);
    item.setActivateStyle(MenuItem::kShrink | MenuItem::kDarken);
    item.emplaceChild<ColorLayer>(color::White)->setSize(item.size());
    const auto drawnChild = [&] {
        stage.wait(0.1f);
        Canvas canvas;
        item.render(canvas);
        return canvas.finish().at(0);
    };

    touches::begin(kSpot);
    // The item is 200 wide at scale 2, so the child is drawn 400 wide, and nine tenths of that
    // while pressed.
    EXPECT_FLOAT_EQ(drawnChild().place.xAxis.x, 360);
    EXPECT_EQ(drawnChild().top, color::Grey);
    touches::end(kSpot);
    EXPECT_FLOAT_EQ(drawnChild().place.xAxis.x, 400);
    EXPECT_EQ(drawnChild().top, color::White);
}

TEST_F(Controls, AButtonTakesWhatAStateLacksFromTheNormalOne)
{
    Button& button = addControl<Button>(stage.scene(), 'a');
    button.setTitle("Claim");
    button.setTitle(Button::State::Disabled, "Claimed");
    button.setTitleColor(Button::State::Disabled, color::Grey);

    button.setEnabled(false);
    EXPECT_EQ(button.title(), "Claimed");
    EXPECT_EQ(button.titleLabel().textColor(), color::Grey);
    button.setEnabled(true);
    button.setSelected(true);
    // The selected state has no title or colour of its own, so the normal ones show.
    EXPECT_EQ(button.title(), "Claim");
    EXPECT_EQ(button.titleLabel().textColor(), color::White);

    button.setEnabled(false);
    // A title set without a state shows even here, where the disabled state had its own.
    button.setTitle("A title that is far too long for this button");
    EXPECT_TRUE(button.title().starts_with("A title"));
    EXPECT_LE(button.titleLabel().bounds().size.width, button.size().width);
}

} // namespace
} // namespace engine
