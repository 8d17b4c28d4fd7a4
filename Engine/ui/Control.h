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

    bool isEnabled() const;
    void setEnabled(bool enabled);
    /// A state set from code; a tap's own press and release leave it as it was.
    bool isSelected() const;
    void setSelected(bool selected);

    /// `name` is the handler's name in the layout, by which tests find the control.
    void setHandler(TapHandler handler, std::string name = {});
    const std::string& handlerName() const;
    /// Runs the handler as a tap does.
    void activate();
};

} // namespace engine
