#pragma once

#include "Engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

struct Pick;

/// Finds what a test wants to tap, and puts the finger down on it through the engine's own hit testing.
namespace finger {

/// The nodes that would do, best first, of which the `nth` reachable one is meant.
struct Targets {
    std::vector<engine::RefPtr<engine::Node>> nodes;
    int nth = 0;
};

Targets withHandler(std::string_view handler, const Pick& pick);
Targets withText(std::string_view text);
Targets editBoxes(int nth);

struct Press {
    /// Where the finger is now down; nothing when no target could be reached.
    std::optional<engine::Vec2> point;
    /// Why not.
    std::string problem;
};

Press press(const Targets& targets);

} // namespace finger
