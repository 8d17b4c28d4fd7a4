#include "Engine/ui/EditBox.h"
#include "Engine/ui/MenuItem.h"
#include "Engine/ui/TextField.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct TextInput : testing::Test {
    EditBox& addBox(float y)
    {
        EditBox& box = stage.add<EditBox>(Size{300, 60});
        box.setPosition({320, y});
        box.setCallbacks({.began = [this] { heard += "began "; },
                          .changed = [this] { heard += "changed "; },
                          .ended = [this] { heard += "ended "; },
                          .returned = [this] { heard += "returned "; }});
        return box;
    }

    std::string heard;
    Stage stage;
};

TEST_F(TextInput, AnEditBoxEditsWholeCharactersAndReportsEachStep)
{
    EditBox& box = addBox(500);
    box.setText("ab");
    touches::wheel(box.position(), 1);
    EXPECT_FALSE(keyboard::isActive());

    stage.tap(box);
    keyboard::compose("long");
    stage.press(keyboard::Key::Backspace);
    stage.expectText("ablong");
    stage.type("龙王");
    stage.press(keyboard::Key::Left);
    stage.press(keyboard::Key::Backspace);
    stage.press(keyboard::Key::Return);
    EXPECT_EQ(box.text(), "ab王");
    EXPECT_EQ(heard, "began changed changed ended returned ");
    EXPECT_FALSE(keyboard::isActive());
}

TEST_F(TextInput, AnEditBoxFiltersWhatIsTypedOrPasted)
{
    EditBox& box = addBox(500);
    const auto typed = [&](std::string_view text) {
        stage.fill(0, text);
        return box.text();
    };
    EXPECT_EQ(typed("a\r\nb\t\xff"), "ab\uFFFD");
    box.setMaxLength(3);
    EXPECT_EQ(typed("一二三四"), "一二三");
    box.setPhoneMode(true);
    EXPECT_EQ(typed("+a1 龙2"), "+12");
    box.setPassword(true);
    EXPECT_EQ(stage.texts(), std::vector<std::string>{"•••"});
}

TEST_F(TextInput, EditingEndsBeforeATappedControlReadsTheText)
{
    EditBox& box = addBox(500);
    MenuItem& confirm = stage.add<MenuItem>();
    confirm.setSize({100, 60});
    confirm.setPosition({320, 300});
    confirm.setHandler([this](Node&) { heard += "confirmed "; });

    stage.tap(box);
    stage.tap(confirm);
    EXPECT_EQ(heard, "began ended confirmed ");

    stage.tap(box);
    stage.tapAt({20, 20});
    EXPECT_FALSE(keyboard::isActive());
    stage.tap(box);
    box.removeFromParent();
    EXPECT_FALSE(keyboard::isActive());
}

TEST_F(TextInput, TheCaretStaysInViewOfALongText)
{
    EditBox& box = addBox(500);
    addBox(400).setPlaceholder("Your name");
    stage.fill(0, "A name that is a good deal longer than its box");
    const auto caretX = [&] { return stage.find<ColorLayer>()->worldBounds().left(); };
    EXPECT_NEAR(caretX(), box.worldBounds().right(), 20);
    stage.shotNow("edit-box");
    stage.press(keyboard::Key::Home);
    EXPECT_NEAR(caretX(), box.worldBounds().left(), 20);
}

TEST_F(TextInput, ATextFieldAsksBeforeEachInsertion)
{
    TextField& field = stage.add<TextField>("Write here");
    field.setPosition({320, 500});
    field.listen(keyboard::kWillShowEvent, [this] { heard += "keyboard "; });
    field.setInsertFilter([](TextField& self, std::string& inserted) {
        if (self.text() == "bad")
            self.setText("***");
        if (inserted == "x")
            inserted = "龙";
        return inserted != "no";
    });

    field.attachKeyboard();
    for (const char* text : {"bad", "no", "\n", "x", "x"})
        stage.type(text);
    stage.press(keyboard::Key::Backspace);
    EXPECT_EQ(field.text(), "***\n龙");
    EXPECT_EQ(field.characterCount(), 5u);
    EXPECT_EQ(heard, "keyboard ");

    field.setText("");
    stage.expectText("Write here");
    stage.tap(addBox(200));
    EXPECT_FALSE(field.hasKeyboard());
}

} // namespace
} // namespace engine
