/*
 * Builds a text field aligned to the top left and tells taps from drags. The start of a touch is
 * kept and its end is measured against it; an end close by goes to the subclass, with whether it
 * lies in the area, and the subclass decides what a tap does.
 */
#include "Game/social/feedback/KeyboardInputLayer.h"

#include "Game/core/text/Texts.h"

#include <cmath>

namespace {

constexpr Rect kArea{{0, 0}, {510, 390}};
constexpr float kFontSize = 24;
// Measured on each axis alone: an end 4 across and 5 down from the start is still a tap, 6 down is
// a drag.
constexpr float kTapSlop = 5;
constexpr TextId kPlaceholder = 10648;
constexpr Vec2 kNoStart{-1, -1};

} // namespace

KeyboardInputLayer::KeyboardInputLayer() : m_area(kArea), m_start(kNoStart)
{
    setTouchMode(engine::TouchMode::Share);
}

bool KeyboardInputLayer::init()
{
    setAnchor({});
    m_field = QOR_TextFieldTTF::textFieldWithPlaceHolder(NSGameHelper::getMsg(kPlaceholder), size(),
                                                         engine::Align::Left, kFontSize);
    m_field->setAnchor({});
    m_field->setAlign(engine::Align::Left, engine::VerticalAlign::Top);
    m_field->showAction(true);
    addChild(m_field);
    return true;
}

void KeyboardInputLayer::setSize(Size size)
{
    Layer::setSize(size);
    // A box of the layer's own size, so that a longer text runs down from the top rather than up out of it.
    if (m_field)
        m_field->setBox(size);
}

std::string KeyboardInputLayer::getContentText() const
{
    return m_field ? m_field->text() : std::string();
}

bool KeyboardInputLayer::onTouchBegan(const engine::Touch& touch)
{
    m_start = touch.position;
    return true;
}

void KeyboardInputLayer::onTouchEnded(const engine::Touch& touch)
{
    const Vec2 moved = touch.position - m_start;
    if (!m_field || std::abs(moved.x) > kTapSlop || std::abs(moved.y) > kTapSlop) {
        m_start = kNoStart;
        return;
    }
    onClickTrackNode(m_area.contains(toLocal(touch.position)));
}
