/*
 * Turns a description of a target into a finger that is down on it. The search functions list
 * candidates from the running scene, and `press` tries them in turn by beginning a real touch and
 * asking the engine which node claimed it. A success leaves the touch down, and the caller must
 * end or cancel it; after a failure none is left down.
 */
#include "Tests/Support/stage/Finger.h"

#include "Engine/ui/EditBox.h"
#include "Engine/ui/MenuItem.h"
#include "Engine/ui/TableView.h"
#include "Tests/Support/stage/Screen.h"
#include "Tests/Support/stage/Stage.h"

#include <cxxabi.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

using namespace engine;

namespace finger {
namespace {

using screen::Nodes;

/// As fractions of the visible area: the middle, and then around it, in case a smaller control lies there.
constexpr Vec2 kAims[] = {{0.5f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}};

template <class T>
T* selfOrAncestor(Node* node)
{
    while (node && !as<T>(node))
        node = node->parent();
    return as<T>(node);
}

bool isControl(Node* node)
{
    return as<Control>(node) || as<EditBox>(node);
}

Targets targetsOf(const Nodes& nodes, int nth)
{
    return {{nodes.begin(), nodes.end()}, nth};
}

Nodes controlsIn(Nodes nodes, std::string_view handler, std::optional<int> tag)
{
    std::erase_if(nodes, [&](Node* node) {
        const auto* control = as<Control>(node);
        return !control || control->handlerName() != handler || (tag && control->tag() != *tag);
    });
    return nodes;
}

/// The row is the smallest subtree around the text that has such a control, and never more than a table's cell.
Node* controlInRowOf(Node& text, std::string_view handler, std::optional<int> tag)
{
    // Compares shown before hidden, then height, then sideways distance. Heights are rounded, so
    // controls 0.3 above the text and level with it tie at 0, and the one nearer sideways wins.
    const auto remoteness = [&](const Node* control) {
        const Vec2 way = control->worldBounds().center() - text.worldBounds().center();
        return std::tuple(!control->isShown(), std::round(std::abs(way.y)), std::abs(way.x));
    };
    // A cell is the last subtree searched. Without one above the text the walk goes on to the
    // root, so a match may come from anywhere in the scene.
    for (Node* row = &text; row; row = as<TableCell>(row) ? nullptr : row->parent()) {
        if (const Nodes found = controlsIn(screen::treeOf(*row), handler, tag); !found.empty())
            return std::ranges::min(found, {}, remoteness);
    }
    return nullptr;
}

std::string nameOf(Node& node)
{
    if (const auto* control = as<Control>(&node); control && !control->handlerName().empty())
        return "the control " + control->handlerName();
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : typeid(node).name();
}

/// The node that kept the finger from going further, or null.
Node* swallower()
{
    const Nodes all = screen::nodes();
    const auto found = std::ranges::find_if(
        all, [](const Node* node) { return node->touchMode() == TouchMode::Swallow && touches::isClaimedBy(*node); });
    return found == all.end() ? nullptr : *found;
}

/// A node that takes no touches is reached unless a blocker, such as a popup's, lies between it and the finger.
/// A control alone does not count: captions often lie under transparent items.
bool reaches(Node& target, Vec2 point)
{
    if (target.touchMode() != TouchMode::Off)
        return touches::isClaimedBy(target);
    // The search for the swallower starts at the target. It finds nothing when no node swallowed
    // the touch, and also when the swallower is drawn before the target and so lies beneath it;
    // both count as reached.
    const Node* top = swallower();
    const Nodes all = screen::nodes();
    const auto from = std::ranges::find(all, &target);
    const auto to = std::ranges::find(from, all.end(), top);
    // The whole stretch up to the swallower is searched, because a control on top may itself lie
    // on a popup's blocker. The swallower needs no test of its bounds, having claimed the touch
    // already.
    return to == all.end() || std::none_of(from, to + 1, [&](Node* node) {
               const bool blocks = node->touchMode() == TouchMode::Swallow && !isControl(node) && node->isShown();
               return blocks && !node->isInside(target) && !target.isInside(*node) &&
                      (node == top || node->containsWorldPoint(point));
           });
}

// The first reason that rules the target out before any touch is tried, or empty when there is
// none.
std::string_view obstacle(Node& target)
{
    if (!target.isShown())
        return "hidden";
    if (scenes::isInTransition())
        return "in a scene transition";
    if (const auto* control = as<Control>(&target)) {
        const auto* menu = selfOrAncestor<Menu>(&target);
        if (!control->isEnabled() || (menu && !menu->isEnabled()))
            return "disabled";
    }
    if (target.worldBounds().size.isEmpty())
        return "without a size";
    return screen::visibleArea(target).size.isEmpty() ? "off screen or clipped away" : "";
}

// Leaves the finger down at the first aim that reaches the target. For a visible area at (100,
// 200) of 80 by 40 the aims begin with (140, 220) and (120, 230).
Press pressOne(Node& target)
{
    if (const std::string_view problem = obstacle(target); !problem.empty())
        return {.problem = std::string(problem)};
    const Rect area = screen::visibleArea(target);
    std::string problem;
    for (const Vec2 aim : kAims) {
        const Vec2 point = area.origin + Vec2{area.size.width * aim.x, area.size.height * aim.y};
        touches::begin(point);
        if (reaches(target, point))
            return {.point = point};
        // The first aim's obstacle is the one reported; later aims find `problem` already set.
        if (Node* cover = swallower(); problem.empty())
            problem = cover ? "covered by " + nameOf(*cover) : "not taking the touch";
        touches::cancel();
    }
    return {.problem = problem};
}

} // namespace

Targets withHandler(std::string_view handler, const Pick& pick)
{
    Nodes found;
    if (pick.row.empty()) {
        found = controlsIn(screen::nodes(), handler, pick.tag);
    } else {
        for (Node* text : screen::nodesShowing(pick.row)) {
            Node* control = controlInRowOf(*text, handler, pick.tag);
            // Two matching texts in one row lead to the same control, which would shift `nth` if
            // it were listed twice.
            if (control && std::ranges::find(found, control) == found.end())
                found.push_back(control);
        }
    }
    screen::sortForReading(found);
    return targetsOf(found, pick.nth);
}

Targets withText(std::string_view text)
{
    Nodes controls;
    Nodes labels;
    // A control with two matching captions is listed twice, which does no harm: `nth` is 0, so the
    // first reachable one wins.
    for (Node* label : screen::nodesShowing(text)) {
        if (Node* control = selfOrAncestor<Control>(label))
            controls.push_back(control);
        else if (Node* box = selfOrAncestor<EditBox>(label))
            controls.push_back(box);
        else
            labels.push_back(label);
    }
    controls.insert(controls.end(), labels.begin(), labels.end());
    return targetsOf(controls, 0);
}

Targets editBoxes(int nth)
{
    Nodes found = screen::nodes();
    std::erase_if(found, [](Node* node) { return !as<EditBox>(node); });
    screen::sortForReading(found);
    return targetsOf(found, nth);
}

Press press(const Targets& targets)
{
    if (targets.nodes.empty())
        return {.problem = "there is none"};
    std::set<std::string> problems;
    int reachable = 0;
    for (const auto& node : targets.nodes) {
        const Press attempt = pressOne(*node);
        // Unreachable candidates do not count towards `nth`. With `nth` 1 and candidates hidden,
        // reachable, reachable, the second raises the count to 1 and is cancelled, and the third
        // is returned with the finger still down.
        if (!attempt.point)
            problems.insert(attempt.problem);
        else if (reachable++ == targets.nth)
            return attempt;
        touches::cancel();
    }
    if (reachable > 0)
        return {.problem = fmt::format("only {} can be reached", reachable)};
    return {.problem = fmt::format("it is {}", fmt::join(problems, ", or "))};
}

} // namespace finger
