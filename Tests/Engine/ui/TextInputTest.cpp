#include "Engine/app/Window.h"
#include "Engine/ui/EditBox.h"
#include "Engine/ui/MenuItem.h"
#include "Engine/ui/TextField.h"
#include "Tests/Support/stage/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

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

/// What an input method sends through SDL, as the window reads it.
struct InputMethod : TextInput {
    InputMethod()
    {
        std::string problem;
        window = Window::open({.headless = true}, problem);
    }

    void key(SDL_Keycode code)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.timestamp = ticks;
        event.key.keysym.sym = code;
        window->handle(event);
    }

    void text(Uint32 type, std::string_view text)
    {
        SDL_Event event{};
        event.type = type;
        event.common.timestamp = ticks;
        std::memcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text.data(), text.size());
        window->handle(event);
    }

    /// The events of one frame. Each step is a key (one character), "=text" for a commit, "~text" for a
    /// composition, "return" or "shift".
    void send(std::initializer_list<std::string_view> steps)
    {
        for (const std::string_view step : steps) {
            if (step.starts_with('='))
                text(SDL_TEXTINPUT, step.substr(1));
            else if (step.starts_with('~'))
                text(SDL_TEXTEDITING, step.substr(1));
            else if (step == "return")
                key(SDLK_RETURN);
            else if (step == "shift")
                key(SDLK_LSHIFT);
            else
                key(SDL_Keycode(step[0])), text(SDL_TEXTINPUT, step);
        }
        ticks += 16;
        window->handOnHeldKeys(ticks);
        window->followKeyboard();
    }

    std::unique_ptr<Window> window;
    Uint32 ticks = 1000;
};

TEST_F(InputMethod, AKeyThatTheMethodLetsThroughComesAfterTheTextThatItCommits)
{
    EditBox& box = addBox(500);
    stage.tap(box);
    window->followKeyboard();
    // An accent method holds "A" back in case an accent follows; "m" commits it and is let through itself.
    send({"~A", "m", "~", "~A", "~", "=A", "~"});
    // The shift key types nothing and waits for nothing: the commit right after it is not taken for its text.
    send({"~e", "shift", "=e", "~A"});
    send({"m", "~", "=A", "~"});
    EXPECT_EQ(box.text(), "AmeAm");
    // "e" waits for its accent; the return key is let through, and the method commits "e" a frame later.
    send({"~e", "return"});
    send({"~", "=e", "~"});
    EXPECT_EQ(box.text(), "AmeAme");
    EXPECT_EQ(heard, "began changed changed changed changed changed changed ended returned ");

    // A method that lets a key through and keeps composing.
    stage.tap(box);
    send({"~x", "y"});
    EXPECT_EQ(box.text(), "AmeAme");
    for (int frame = 0; frame < 6; ++frame)
        send({});
    EXPECT_EQ(box.text(), "AmeAmey");
}

TEST_F(InputMethod, UnfinishedTextStaysWithTheBoxThatLosesTheKeyboardAndArrivesOnce)
{
    EditBox& name = addBox(500);
    EditBox& other = addBox(300);
    stage.tap(name);
    send({"=你好", "~世界"});
    stage.tap(other);
    EXPECT_EQ(name.text(), "你好世界");
    window->followKeyboard();
    // Reset by the change of hands, the method commits what it was composing once more.
    send({"~", "=世界", "a"});
    EXPECT_EQ(other.text(), "a");

    // Stopped, it does so at its next start, into whichever box has the keyboard then; keys pressed in between
    // do not reach it.
    send({"~é"});
    stage.tapAt({20, 20});
    window->followKeyboard();
    send({"return", "z"});
    stage.tap(name);
    window->followKeyboard();
    send({"~", "=é", "b"});
    EXPECT_EQ(other.text(), "aé");
    EXPECT_EQ(name.text(), "你好世界b");
}

} // namespace
} // namespace engine
