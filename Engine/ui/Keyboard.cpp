/*
 * Routes typed text, unfinished input-method text and keys to the one receiver held in a file-wide
 * pointer. Moving the keyboard first commits the pending composition to the receiver that is
 * losing it. Receivers may call back into these functions, so the shared state is updated before
 * each of them is called.
 */
#include "Engine/ui/Keyboard.h"

#include "Engine/loop/Events.h"

#include <utf8.h>

#include <string>
#include <utility>

namespace engine {
namespace {

KeyboardReceiver* g_receiver = nullptr;
/// What the input method shows and has not committed yet.
std::string g_composition;

std::string printable(std::string_view text)
{
    std::string result;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    // Control bytes go, so a tab is dropped and a line feed stays. The parameter is unsigned
    // because the bytes of multi-byte characters would be negative as signed chars and count as
    // below a space.
    std::erase_if(result, [](unsigned char byte) { return (byte < ' ' && byte != '\n') || byte == '\x7f'; });
    return result;
}

/// The player sees the unfinished text in the box, so it stays there when the box loses the keyboard.
void commitComposition()
{
    if (g_receiver && !g_composition.empty())
        g_receiver->onTyped(std::exchange(g_composition, {}));
}

} // namespace

KeyboardReceiver::~KeyboardReceiver()
{
    // The composition is dropped here, not committed: the derived part of the receiver is already
    // destroyed and could not take it.
    if (g_receiver == this) {
        g_receiver = nullptr;
        g_composition.clear();
    }
}

void keyboard::attach(KeyboardReceiver& receiver)
{
    if (g_receiver != &receiver)
        commitComposition();
    // Committing may have made the old receiver detach itself; `previous` is then null and the
    // event is sent as for a first attach.
    KeyboardReceiver* previous = std::exchange(g_receiver, &receiver);
    if (!previous)
        events::dispatch(kWillShowEvent);
    else if (previous != &receiver)
        previous->onKeyboardLost();
}

void keyboard::detach(const KeyboardReceiver& receiver)
{
    if (g_receiver != &receiver)
        return;
    commitComposition();
    // Typing may have ended the editing already.
    if (g_receiver == &receiver)
        std::exchange(g_receiver, nullptr)->onKeyboardLost();
}

KeyboardReceiver* keyboard::receiver()
{
    return g_receiver;
}

bool keyboard::isActive()
{
    return g_receiver != nullptr;
}

Rect keyboard::inputArea()
{
    return g_receiver ? g_receiver->inputArea() : Rect{};
}

void keyboard::type(std::string_view text)
{
    // Cleared before the call, so that a receiver giving up the keyboard inside onTyped is not
    // handed the old composition as well.
    g_composition.clear();
    if (const std::string typed = printable(text); g_receiver && !typed.empty())
        g_receiver->onTyped(typed);
}

void keyboard::compose(std::string_view text)
{
    g_composition = g_receiver ? printable(text) : std::string();
    if (g_receiver)
        g_receiver->onComposition(g_composition);
}

void keyboard::press(Key key)
{
    if (g_receiver)
        g_receiver->onKey(key);
}

} // namespace engine
