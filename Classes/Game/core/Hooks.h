#pragma once

namespace engine {
class Node;
} // namespace engine

/// Where the core must reach a feature. The core declares the hook and calls it; the composition root (`root/`),
/// which knows every feature, defines it. A feature never appears in the core's includes.
namespace hooks {

/// A window's node named "tutorial" is on stage, for the tutorial step that waits for it.
void offerTutorialNode(engine::Node& node);

/// Whether the player belongs to a family.
bool isJoinedFamily();

} // namespace hooks
