/*
 * Routes one finger and the mouse wheel to nodes of the running scene. `begin` gathers candidates
 * and offers them the touch; those that accept become claimants, and only they hear of later moves
 * and the end. A claimant leaves the list before it is told of an end or a cancel, so it hears of
 * one of them once, even if its callback calls back into this code.
 */
#include "Engine/scene/Touch.h"

#include "Engine/base/Immortal.h"
#include "Engine/scene/Scenes.h"

#include <algorithm>
#include <ranges>

namespace engine::touches {
namespace {

using Nodes = std::vector<RefPtr<Node>>;

// The claimants are held by reference, so a node removed during a touch lives long enough to be
// told that it was cancelled.
struct Finger {
    Touch touch;
    Nodes claimants;
};

Finger& finger()
{
    static Immortal<Finger> instance;
    return *instance;
}

struct Candidate {
    RefPtr<Node> node;
    int globalZ;
};

void collect(Node& node, Vec2 position, int globalZ, std::vector<Candidate>& result)
{
    // The nearest value other than 0 wins, so descendants inherit it until one sets its own.
    if (node.globalZ() != 0)
        globalZ = node.globalZ();
    if (node.isVisible() && (!node.clipsChildren() || node.containsWorldPoint(position))) {
        // Reversed drawing order puts the topmost sibling first.
        for (const auto& child : node.children() | std::views::reverse)
            collect(*child, position, globalZ, result);
    }
    // The point is not tested against the node itself, which decides in `onTouchBegan`. Clipping
    // above only rules out its children.
    if (node.touchMode() != TouchMode::Off && (node.isVisible() || node.takesTouchesWhileHidden()))
        result.push_back({&node, globalZ});
}

std::vector<Candidate> candidatesAt(Vec2 position)
{
    std::vector<Candidate> result;
    if (Node* scene = scenes::running(); scene && !scenes::isInTransition())
        collect(*scene, position, 0, result);
    // Must be stable: equal values keep the order of the tree. Global z values 0, 5, 0 become 5,
    // 0, 0 with the two zeros in their old order.
    std::ranges::stable_sort(result, std::greater(), &Candidate::globalZ);
    return result;
}

/// Offers the touch to each node in turn until one swallows it; from there on only to the ancestors of that node
/// that watch their children's touches.
void offer(Vec2 position, const std::function<bool(Node&)>& claims)
{
    const Node* swallower = nullptr;
    for (const auto& [node, globalZ] : candidatesAt(position)) {
        // An earlier candidate's callback may have taken this node off stage since the list was
        // made.
        if (!node->isRunning() || (swallower && !(node->watchesChildTouches() && swallower->isInside(*node))))
            continue;
        if (claims(*node) && node->touchMode() == TouchMode::Swallow)
            swallower = node;
    }
}

void moveFinger(Vec2 position)
{
    Touch& touch = finger().touch;
    touch.previous = std::exchange(touch.position, position);
}

/// Takes the claim from `node`; false when it had none.
bool withdraw(const Node& node)
{
    return std::erase(finger().claimants, &node) > 0;
}

} // namespace

void begin(Vec2 position)
{
    // There is one finger, so claims left from an earlier touch are ended first.
    cancel();
    finger().touch = {position, position, position};
    offer(position, [](Node& node) {
        if (!node.onTouchBegan(finger().touch))
            return false;
        finger().claimants.emplace_back(&node);
        return true;
    });
}

void move(Vec2 position)
{
    moveFinger(position);
    for (const auto& node : Nodes(finger().claimants)) {
        // Looping over a copy, a node may have lost its claim to `takeOver` in a callback just
        // before.
        if (isClaimedBy(*node) && node->isRunning())
            node->onTouchMoved(finger().touch);
    }
}

void end(Vec2 position)
{
    // Claimants get the last stretch as a move, so that they see it before the end.
    if (position != finger().touch.position)
        move(position);
    for (const auto& node : Nodes(finger().claimants)) {
        if (!withdraw(*node))
            continue;
        if (node->isRunning())
            node->onTouchEnded(finger().touch);
        else
            node->onTouchCancelled(finger().touch);
    }
}

void cancel()
{
    for (const auto& node : std::exchange(finger().claimants, {}))
        node->onTouchCancelled(finger().touch);
}

void wheel(Vec2 position, float notches)
{
    if (!finger().claimants.empty())
        return;
    // A touch that is cancelled at once finds what a finger would reach here, and so respects every blocker.
    begin(position);
    // Copied because `cancel` empties the list. The nodes reached have had a began and a cancelled
    // call before `onWheel`.
    const Nodes reached = finger().claimants;
    cancel();
    for (const auto& node : reached) {
        if (node->onWheel(notches))
            return;
    }
}

void takeOver(const Node& dragger)
{
    for (const auto& node : Nodes(finger().claimants)) {
        // `withdraw` stands last because it changes the list; nodes that do not yield keep their
        // claim.
        if (node != &dragger && node->yieldsToDrag() && withdraw(*node))
            node->onTouchCancelled(finger().touch);
    }
}

bool isClaimedBy(const Node& node)
{
    return std::ranges::any_of(finger().claimants, [&](const auto& claimant) { return claimant == &node; });
}

} // namespace engine::touches
