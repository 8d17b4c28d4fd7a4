#pragma once

#include "Engine/base/Geometry.h"

#include <string_view>

namespace engine {

namespace keyboard {
enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };
}

/// Something to type into. At most one has the keyboard at a time.
class KeyboardReceiver {
public:
    /// Valid UTF-8 whose only control character is the line feed.
    virtual void onTyped(std::string_view text) = 0;
    /// The input method's unfinished text, which replaces the last one; empty when there is none any more.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(keyboard::Key key) = 0;
    virtual void onKeyboardLost() = 0;
    /// A control was tapped; its handler has yet to run.
    virtual void onControlTapped() {}
    /// On the screen; the input method puts its candidates next to it.
    virtual Rect inputArea() const = 0;

protected:
    virtual ~KeyboardReceiver();
};

/// Hands what is typed to the receiver that has the keyboard. Without one it is dropped.
namespace keyboard {

/// The event sent when a receiver gets the keyboard while none had it.
inline constexpr std::string_view kWillShowEvent = "keyboard.willShow";

/// Takes the keyboard from whoever has it.
void attach(KeyboardReceiver& receiver);
/// Does nothing unless `receiver` has the keyboard.
void detach(const KeyboardReceiver& receiver);
/// Null when nobody has the keyboard.
KeyboardReceiver* receiver();

// For the window, and for tests.

/// Whether text input should be on.
bool isActive();
/// In design points; empty while text input is off.
Rect inputArea();
/// Typed, committed or pasted text.
void type(std::string_view text);
void compose(std::string_view text);
void press(Key key);

} // namespace keyboard
} // namespace engine
