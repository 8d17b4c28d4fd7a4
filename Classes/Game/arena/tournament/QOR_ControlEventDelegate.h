#pragma once

namespace engine {
class Node;
}

/// A window that hears of taps on the selectors that it has placed.
class QOR_ControlEventDelegate {
public:
    virtual ~QOR_ControlEventDelegate() = default;

    virtual void onControlClicked(engine::Node& sender) = 0;
};
