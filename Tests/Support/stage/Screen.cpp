/*
 * Reads what the running scene shows. `treeOf` flattens a tree into drawing order; `texts` drops
 * from that list what cannot be seen and sorts the rest, and the text queries build on it. The
 * results hold plain node pointers, which do not keep the nodes alive, so use them before more
 * frames run.
 */
#include "Tests/Support/stage/Screen.h"

#include "Engine/gfx/BitmapLabel.h"
#include "Engine/gfx/RichText.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Control.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

using namespace engine;

namespace screen {
namespace {

// Children with negative z come before their parent, the others after it: z -1, 0 and 2 give
// child, parent, child, child. The first loop stops at the first z of 0 or more, so it relies on
// `children()` being sorted by z.
void collect(Node& node, Nodes& result)
{
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        collect(**child, result);
    result.push_back(&node);
    for (; child != children.end(); ++child)
        collect(**child, result);
}

// A global z of 0 means none of its own, so the nearest ancestor with another value decides.
int globalZOf(const Node* node)
{
    while (node && node->globalZ() == 0)
        node = node->parent();
    return node ? node->globalZ() : 0;
}

// One ancestor with opacity 0 is enough to make the node invisible.
bool isTransparent(const Node* node)
{
    return node && (node->opacity() == 0 || isTransparent(node->parent()));
}

bool isOnScreen(const Node& node)
{
    return node.isShown() && !visibleArea(node).size.isEmpty();
}

std::string textOf(Node& node)
{
    if (const auto* rich = as<RichText>(&node))
        return rich->plainText();
    if (const auto* bitmap = as<BitmapLabel>(&node))
        return bitmap->text();
    // A label directly under a rich text is left out, because the rich text already gives the
    // whole and its words would otherwise appear twice.
    const auto* label = as<Label>(&node);
    return label && !as<RichText>(node.parent()) ? label->text() : std::string();
}

} // namespace

Nodes treeOf(Node& root)
{
    Nodes result;
    collect(root, result);
    // Must be stable, so that nodes with equal global z keep their order from the tree walk.
    std::ranges::stable_sort(result, {}, globalZOf);
    return result;
}

Nodes nodes()
{
    return scenes::running() ? treeOf(*scenes::running()) : Nodes();
}

Rect visibleArea(const Node& node)
{
    Rect area = node.worldBounds().intersection({{}, screenSize()});
    // Ancestors that clip can only shrink the area. The node's own clipping is not asked about, as
    // it does not cut its own box.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren())
            area = area.intersection(ancestor->worldBounds());
    }
    return area;
}

void sortForReading(Nodes& nodes)
{
    // The y axis points up, hence the minus. Rounding puts slightly uneven texts on one line:
    // centres (300, 500.3) and (100, 499.8) both round to 500, so x decides and the second comes
    // first.
    std::ranges::stable_sort(nodes, {}, [](const Node* node) {
        const Vec2 center = node->worldBounds().center();
        return std::pair(-std::round(center.y), center.x);
    });
}

std::vector<Text> texts()
{
    Nodes showing = nodes();
    std::erase_if(showing,
                  [](Node* node) { return textOf(*node).empty() || isTransparent(node) || !isOnScreen(*node); });
    sortForReading(showing);
    std::vector<Text> result;
    for (Node* node : showing)
        result.push_back({textOf(*node), node});
    return result;
}

Nodes nodesShowing(std::string_view text)
{
    Nodes exact;
    Nodes partial;
    for (const Text& each : texts()) {
        if (each.text.find(text) != std::string::npos)
            (each.text == text ? exact : partial).push_back(each.node);
    }
    return exact.empty() ? partial : exact;
}

std::vector<std::string> overlappingTexts(Node& root)
{
    // Boxes that only touch, or cross by less than a hairline, do not count.
    constexpr float kTouching = 1;
    const auto isUnderRoot = [&root](const Node* node) {
        for (; node; node = node->parent()) {
            if (node == &root)
                return true;
        }
        return false;
    };
    std::vector<Text> shown = texts();
    std::erase_if(shown, [&](const Text& each) { return !isUnderRoot(each.node); });
    std::vector<std::string> result;
    for (std::size_t first = 0; first < shown.size(); ++first) {
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            // Visible areas are compared, so parts that are clipped away cannot overlap. Both
            // sides must exceed the limit: a common strip of 50 by 0.5 is not reported.
            const Size common = visibleArea(*shown[first].node).intersection(visibleArea(*shown[second].node)).size;
            if (common.width > kTouching && common.height > kTouching)
                result.push_back(shown[first].text + " | " + shown[second].text);
        }
    }
    return result;
}

std::string describe()
{
    std::vector<std::string> shown;
    for (const Text& each : texts())
        shown.push_back(each.text);
    // A set, so that a handler shared by many controls is named once. Covered controls are named
    // too, since no touch is tried here.
    std::set<std::string> handlers;
    for (Node* node : nodes()) {
        const auto* control = as<Control>(node);
        if (control && control->isEnabled() && !control->handlerName().empty() && isOnScreen(*control))
            handlers.insert(control->handlerName());
    }
    return fmt::format("  Texts on screen: {}\n  Handlers on screen: {}", fmt::join(shown, " | "),
                       fmt::join(handlers, " "));
}

} // namespace screen
