/*
 * Keeps the typed text apart from an input method's unfinished composition and shows the two
 * joined, or a faded placeholder while both are empty. Text and keys from the keyboard change one
 * of the two, and each change ends in `showText`, which rebuilds what the label shows.
 */
#include "Engine/ui/TextField.h"

#include "Engine/gfx/Canvas.h"
#include "Engine/ui/Characters.h"

namespace engine {
namespace {

constexpr Color kPlaceholderFade = color::White.withAlpha(140);

} // namespace

TextField::TextField(std::string_view placeholder, float fontSize)
    : Label(placeholder, fontSize), m_placeholder(placeholder)
{}

void TextField::setText(std::string_view text)
{
    m_typed = text;
    showText();
}

std::size_t TextField::characterCount() const
{
    return characters::count(m_typed);
}

void TextField::setPlaceholder(std::string_view placeholder)
{
    m_placeholder = placeholder;
    showText();
}

bool TextField::hasKeyboard() const
{
    return keyboard::receiver() == this;
}

void TextField::attachKeyboard()
{
    keyboard::attach(*this);
}

void TextField::detachKeyboard()
{
    keyboard::detach(*this);
}

void TextField::showText(std::string_view suffix)
{
    // The placeholder shows faded, which the same text typed does not.
    if (std::exchange(m_showedPlaceholder, showsPlaceholder()) != showsPlaceholder())
        markChanged();
    Label::setText(showsPlaceholder() ? m_placeholder : m_typed + m_composition + std::string(suffix));
}

void TextField::onExit()
{
    detachKeyboard();
}

void TextField::draw(Canvas& canvas)
{
    if (showsPlaceholder())
        canvas.enter({}, kPlaceholderFade, 0);
    Label::draw(canvas);
}

void TextField::onTyped(std::string_view text)
{
    // The typed text takes the composition's place; left in, `setText` would show both.
    onComposition({});
    std::string inserted(text);
    autorelease();
    // The filter runs as a copy, so it may replace the field's filter meanwhile. `m_typed` is read
    // after it returns, so the insertion goes behind any text that it has set.
    if (const InsertFilter filter = m_insertFilter; !filter || filter(*this, inserted))
        setText(m_typed + inserted);
}

void TextField::onComposition(std::string_view text)
{
    if (std::exchange(m_composition, text) != text)
        showText();
}

void TextField::onKey(keyboard::Key key)
{
    // While composing, the keys are the input method's.
    if (!m_composition.empty())
        return;
    // Backspace does not ask the insert filter, but Return does, as it goes through `onTyped`.
    if (key == keyboard::Key::Backspace)
        setText(m_typed.substr(0, characters::previous(m_typed, m_typed.size())));
    else if (key == keyboard::Key::Return)
        onTyped("\n");
    else if (key == keyboard::Key::Escape)
        detachKeyboard();
}

void TextField::onKeyboardLost()
{
    onComposition({});
}

} // namespace engine
