#pragma once

#include "Engine/scene/Node.h"

#include <string>
#include <vector>

/// What the running scene shows a player. Nothing here changes it.
namespace screen {

using Nodes = std::vector<engine::Node*>;

struct Text {
    std::string text;
    engine::Node* node;
};

/// `root` and all its descendants, hidden or not, in drawing order.
Nodes treeOf(engine::Node& root);
/// The tree of the running scene.
Nodes nodes();

/// The part of the node's box that is on the screen and not clipped away.
engine::Rect visibleArea(const engine::Node& node);
/// From the top, then from the left.
void sortForReading(Nodes& nodes);

/// Those that can be seen, in reading order.
std::vector<Text> texts();
/// The nodes that show exactly `text` or, when there are none, those that show it as a part; in reading order.
Nodes nodesShowing(std::string_view text);

/// Each pair of texts that can be seen under `root` and whose boxes overlap, as "first | second", in reading order.
std::vector<std::string> overlappingTexts(engine::Node& root);

/// The visible texts and the handlers of the enabled controls, for a failure's message.
std::string describe();

} // namespace screen
