#include "Engine/ui/EditBox.h"

#include "Engine/ui/Characters.h"

namespace engine {
namespace {

using keyboard::Key;

constexpr float kMargin = 14;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kMask = "•";
constexpr std::string_view kPhoneKeys = "0123456789+-*#";

} // namespace

EditBox::EditBox(Size size)
    : m_background(emplaceChild<NineSlice>()), m_viewport(emplaceChild<Node>()),
      m_label(m_viewport->emplaceChild<Label>()), m_caret(m_viewport->emplaceChild<ColorLayer>())
{
    setAnchor(anchor::Center);
    setTouchMode(TouchMode::Swallow);
    m_background->setAnchor(anchor::BottomLeft);
    m_viewport->setClipsChildren(true);
    m_viewport->setX(kMargin);
    m_label->setAnchor(anchor::Left);
    m_caret->setVisible(false);
    EditBox::setSize(size);
}

void EditBox::setText(std::string_view text)
{
    m_text = text;
    m_composition.clear();
    moveCaret(m_text.size());
}

void EditBox::setPlaceholder(std::string_view placeholder)
{
    m_placeholder = placeholder;
    refresh();
}

void EditBox::setPassword(bool masked)
{
    m_password = masked;
    refresh();
}

void EditBox::setSize(Size size)
{
    Node::setSize(size);
    m_background->setSize(size);
    m_viewport->setSize({std::max(0.0f, size.width - 2 * kMargin), size.height});
    refresh();
}

void EditBox::setFontSize(float size)
{
    m_label->setFontSize(size);
    refresh();
}

void EditBox::setTextColor(Color color)
{
    m_textColor = color;
    refresh();
}

void EditBox::setPlaceholderColor(Color color)
{
    m_placeholderColor = color;
    refresh();
}

bool EditBox::isEditing() const
{
    return keyboard::receiver() == this;
}

void EditBox::beginEditing()
{
    if (isEditing())
        return;
    keyboard::attach(*this);
    moveCaret(m_text.size());
    notify(m_callbacks.began);
}

void EditBox::endEditing()
{
    keyboard::detach(*this);
}

bool EditBox::onTouchBegan(const Touch& touch)
{
    // While editing it also follows touches elsewhere, without keeping them from anyone.
    const bool inside = containsWorldPoint(touch.position);
    setTouchMode(inside ? TouchMode::Swallow : TouchMode::Share);
    return inside || isEditing();
}

void EditBox::onTouchEnded(const Touch& touch)
{
    if (!containsWorldPoint(touch.start))
        endEditing();
    else if (containsWorldPoint(touch.position) && isShown())
        beginEditing();
}

void EditBox::onExit()
{
    endEditing();
}

void EditBox::onTyped(std::string_view text)
{
    std::string accepted(text);
    std::erase_if(accepted, [this](char byte) {
        return byte == '\n' || (m_phoneMode && kPhoneKeys.find(byte) == std::string_view::npos);
    });
    if (m_maxLength > 0) {
        std::size_t end = 0;
        for (std::size_t length = characters::count(m_text); length < m_maxLength && end < accepted.size(); ++length)
            end = characters::next(accepted, end);
        accepted.resize(end);
    }
    m_composition.clear();
    replace(m_caretOffset, m_caretOffset, accepted);
}

void EditBox::onComposition(std::string_view text)
{
    m_composition = text;
    refresh();
}

void EditBox::onKey(Key key)
{
    // While composing, the keys are the input method's.
    if (!m_composition.empty())
        return;
    const std::size_t previous = characters::previous(m_text, m_caretOffset);
    const std::size_t next = characters::next(m_text, m_caretOffset);
    switch (key) {
    case Key::Backspace: return replace(previous, m_caretOffset, {});
    case Key::Delete: return replace(m_caretOffset, next, {});
    case Key::Left: return moveCaret(previous);
    case Key::Right: return moveCaret(next);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(m_text.size());
    case Key::Escape: return endEditing();
    case Key::Return: endEditing(); return notify(m_callbacks.returned);
    }
}

void EditBox::onKeyboardLost()
{
    stopTimer(&EditBox::blink);
    m_caret->setVisible(false);
    m_composition.clear();
    moveCaret(0);
    notify(m_callbacks.ended);
}

void EditBox::replace(std::size_t from, std::size_t to, std::string_view text)
{
    m_text.replace(from, to - from, text);
    moveCaret(from + text.size());
    if (from != to || !text.empty())
        notify(m_callbacks.changed);
}

void EditBox::moveCaret(std::size_t offset)
{
    m_caretOffset = offset;
    if (isEditing()) {
        m_caret->setVisible(true);
        startTimer(&EditBox::blink, Timing::every(kBlinkSeconds).unscaled());
    }
    refresh();
}

void EditBox::notify(std::function<void()> callback)
{
    if (!callback)
        return;
    autorelease();
    callback();
}

void EditBox::blink()
{
    m_caret->setVisible(!m_caret->isVisible());
    if (!isShown())
        endEditing();
}

void EditBox::refresh()
{
    const std::string beforeCaret = masked(m_text.substr(0, m_caretOffset) + m_composition);
    m_label->setText(beforeCaret);
    const float caretX = isEditing() && !beforeCaret.empty() ? m_label->size().width : 0;

    const std::string shown = beforeCaret + masked(m_text.substr(m_caretOffset));
    m_label->setText(shown.empty() ? m_placeholder : shown);
    m_label->setTextColor(shown.empty() ? m_placeholderColor : m_textColor);

    // The text moves only as far as it must to keep the caret in view and to leave no gap on the right.
    const Size view = m_viewport->size();
    const float room = std::max(0.0f, view.width - kCaretWidth);
    const float gapless = std::max(m_label->position().x, room - m_label->size().width);
    const float x = std::min(0.0f, std::clamp(gapless, -caretX, room - caretX));
    m_label->setPosition({x, view.height / 2});

    const float caretHeight = m_label->fontSize() * 1.15f;
    m_caret->setFill(m_textColor);
    m_caret->setSize({kCaretWidth, caretHeight});
    m_caret->setPosition({x + caretX, (view.height - caretHeight) / 2});
}

std::string EditBox::masked(std::string text) const
{
    if (!m_password)
        return text;
    std::string dots;
    for (std::size_t left = characters::count(text); left > 0; --left)
        dots += kMask;
    return dots;
}

} // namespace engine
