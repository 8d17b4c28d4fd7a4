#include "Engine/ui/Button.h"

#include "Engine/gfx/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTitleMargin = 10;
constexpr float kPressedScale = 0.96f;
constexpr Color kPressedTint{215, 215, 215};
constexpr Color kDisabledTint{140, 140, 140};

} // namespace

Button::Button() : m_background(make<NineSlice>()), m_title(emplaceChild<Label>())
{
    m_background->setAnchor(anchor::BottomLeft);
    m_title->setAlign(Align::Center, VerticalAlign::Middle);
}

const std::string& Button::title() const
{
    return m_title->text();
}

void Button::setTitle(std::string_view title)
{
    const std::string copy(title);
    for (Look& each : m_looks)
        each.title.reset();
    setTitle(State::Normal, copy);
}

void Button::setTitle(State state, std::string_view title)
{
    look(state).title = std::string(title);
    onStateChanged();
}

void Button::setTitleColor(State state, Color color)
{
    if (!look(State::Normal).titleColor)
        look(State::Normal).titleColor = m_title->textColor();
    look(state).titleColor = color;
    onStateChanged();
}

void Button::setBackground(State state, RefPtr<Picture> picture)
{
    if (state == State::Normal && picture && size().isEmpty())
        setSize(picture->size());
    look(state).background = std::move(picture);
    onStateChanged();
}

void Button::setSize(Size size)
{
    Control::setSize(size);
    m_background->setSize(size);
    m_title->setPosition(size.center());
    m_title->setMaxWidth(std::max(size.width - 2 * kTitleMargin, size.width / 2));
}

Button::State Button::shownState() const
{
    if (!isEnabled())
        return State::Disabled;
    if (isSelected())
        return State::Selected;
    return isPressed() ? State::Highlighted : State::Normal;
}

void Button::onStateChanged()
{
    // What the button draws itself depends on the looks of other states too.
    markChanged();
    const Look& normal = look(State::Normal);
    const Look& own = look(shownState());
    m_title->setText(own.title.value_or(normal.title.value_or("")));
    if (normal.titleColor)
        m_title->setTextColor(own.titleColor.value_or(*normal.titleColor));
    m_background->setPicture(own.background ? own.background : normal.background);
}

void Button::draw(Canvas& canvas)
{
    // A state without a background of its own must still be told from the normal one.
    applyPressedLook(canvas, kPressedScale, look(State::Highlighted).background ? color::White : kPressedTint);
    if (!isEnabled() && !look(State::Disabled).background)
        canvas.enter({}, kDisabledTint, 0);
    m_background->render(canvas);
}

} // namespace engine
