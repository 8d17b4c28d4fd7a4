#pragma once

#include "Engine/scene/Node.h"

#include <string>

namespace engine {

using TapHandler = std::function<void(Node& sender)>;

/// Something to tap, anchored at its centre: it fires when a finger that came down on it lifts inside it. It
/// takes its own touches, so it needs no menu around it. A transparent control still takes taps; a hidden or
/// disabled one does not, and a drag of the list that holds it cancels the tap.
class Control : public Node {
public:
    Control();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// A state set from code; a tap's own press and release leave it as it was.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// `name` is the handler's name in the layout, by which tests find the control.
    void setHandler(TapHandler handler, std::string name = {});
    const std::string& handlerName() const { return m_handlerName; }
    /// Runs the handler as a tap does.
    void activate();

    /// Whether a finger is down on it.
    bool isPressed() const { return m_pressed; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool yieldsToDrag() const override { return true; }

protected:
    void onExit() override;

    /// It was enabled, disabled, selected, deselected, pressed or released.
    virtual void onStateChanged() {}
    /// For `draw`: shrinks and tints what is drawn from here on, the children included. The node's own scale and
    /// tint stay free for the game's use, and the area that takes the tap stays as it is.
    void applyPressedLook(Canvas& canvas, float pressedScale, Color pressedTint) const;

private:
    bool takesTaps() const;
    void setPressed(bool pressed);
    void easePress(float seconds);

    TapHandler m_handler;
    std::string m_handlerName;
    float m_pressDepth = 0;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_pressed = false;
    bool m_tracking = false;
};

} // namespace engine
