#include "Engine/ui/Control.h"

#include "Engine/gfx/Canvas.h"
#include "Engine/ui/Keyboard.h"
#include "Engine/ui/Menu.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressSeconds = 0.05f;

Menu* menuAround(const Node& node)
{
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (Menu* menu = as<Menu>(ancestor))
            return menu;
    }
    return nullptr;
}

} // namespace

Control::Control()
{
    setAnchor(anchor::Center);
    setTouchMode(TouchMode::Swallow);
}

void Control::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled) {
        markChanged();
        onStateChanged();
    }
}

void Control::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected) {
        markChanged();
        onStateChanged();
    }
}

void Control::setHandler(TapHandler handler, std::string name)
{
    m_handler = std::move(handler);
    m_handlerName = std::move(name);
}

void Control::activate()
{
    const RefPtr<Control> self = this;
    // A copy: the handler may replace itself.
    if (const TapHandler handler = m_handler; handler && m_enabled)
        handler(*this);
}

bool Control::takesTaps() const
{
    for (const Menu* menu = menuAround(*this); menu; menu = menuAround(*menu)) {
        if (!menu->isEnabled())
            return false;
    }
    return m_enabled && isShown();
}

bool Control::onTouchBegan(const Touch& touch)
{
    if (!containsWorldPoint(touch.position) || !takesTaps())
        return false;
    if (Menu* menu = menuAround(*this)) {
        if (const Node* other = menu->m_lastTouched.get(); other && touches::isClaimedBy(*other))
            return false;
        menu->m_lastTouched = this;
        setTouchMode(menu->m_swallows ? TouchMode::Swallow : TouchMode::Share);
    }
    m_tracking = true;
    setPressed(true);
    return true;
}

void Control::onTouchMoved(const Touch& touch)
{
    setPressed(m_tracking && containsWorldPoint(touch.position));
}

void Control::onTouchEnded(const Touch&)
{
    const bool tapped = m_pressed && takesTaps();
    m_tracking = false;
    setPressed(false);
    if (!tapped)
        return;
    if (KeyboardReceiver* receiver = keyboard::receiver())
        receiver->onControlTapped();
    activate();
}

void Control::onTouchCancelled(const Touch&)
{
    m_tracking = false;
    setPressed(false);
}

void Control::onExit()
{
    // A list's cell may be back before the finger lifts, but showing another row.
    m_tracking = false;
    change(m_pressDepth, 0);
    setPressed(false);
}

void Control::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) == pressed)
        return;
    markChanged();
    startTimer(&Control::easePress, Timing::everyFrame().unscaled());
    onStateChanged();
}

void Control::easePress(float seconds)
{
    change(m_pressDepth, std::clamp(m_pressDepth + (m_pressed ? seconds : -seconds) / kPressSeconds, 0.0f, 1.0f));
    if (m_pressDepth == (m_pressed ? 1 : 0))
        stopTimer(&Control::easePress);
}

void Control::applyPressedLook(Canvas& canvas, float pressedScale, Color pressedTint) const
{
    const float scale = std::lerp(1.0f, pressedScale, m_pressDepth);
    canvas.enter({{scale, 0}, {0, scale}, size().center() * (1 - scale)}, m_pressed ? pressedTint : color::White, 0);
}

} // namespace engine
