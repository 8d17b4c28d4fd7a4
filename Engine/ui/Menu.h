#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// Groups controls, to disable them together or let their touches through. One tap fires one of them at most.
class Menu : public Node {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }

private:
    friend class Control;

    bool m_enabled = true;
    bool m_swallows = true;
    Weak<Node> m_lastTouched;
};

} // namespace engine
