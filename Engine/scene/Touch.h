#pragma once

#include "Engine/base/Geometry.h"

namespace engine {

class Node;

/// The one finger, in world space.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

enum class TouchMode {
    Off,
    /// A claimed touch goes no further.
    Swallow,
    /// A claimed touch is still offered to what lies below.
    Share,
};

/// Hands the finger to the nodes of the running scene: topmost first, children before their parent. Hidden nodes
/// and what is clipped away are passed over. The window calls these; tests may too.
namespace touches {

void begin(Vec2 position);
void move(Vec2 position);
void end(Vec2 position);
void cancel();

/// Turns the wheel over `position`; a positive amount asks to see what lies above, or to the left.
void wheel(Vec2 position, float notches);

/// For a node that starts to drag: cancels the touch for every other claimant that yields to drags.
void takeOver(const Node& dragger);

/// Whether `node` has claimed the finger that is down.
bool isClaimedBy(const Node& node);

} // namespace touches
} // namespace engine
