/*
 * Keeps a tree of drawable nodes, walks it to draw, and carries stage changes through it. A node
 * owns its children but holds its parent by a bare pointer, so linking and unlinking here must
 * keep both sides in step. The child list stays sorted by z and then by arrival, which drawing
 * relies on. Hooks and action steps may change the tree in mid-walk, so those walks go over a
 * copied list and check parent or stage again before going on.
 */
#include "Engine/scene/Node.h"

#include "Engine/base/Log.h"
#include "Engine/gfx/Canvas.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

using Nodes = std::vector<RefPtr<Node>>;

// Rises with each adding, so that a newly added child comes after its siblings of equal z.
std::uint64_t g_arrivals = 0;

} // namespace

// Shared, so that a run stays alive in the copy that `advanceActions` loops over after it has left
// `m_actions`. `stopped` tells that loop to skip it.
struct Node::RunningAction {
    std::unique_ptr<ActionRun> run;
    int tag;
    bool stopped = false;
    bool advancing = false;
};

Node::Node() : TimerOwner(this)
{
    // A new node is off stage; `enterStage` resumes the timers.
    pauseTimers();
}

Node::~Node()
{
    // A child may outlive this node through another reference, and must not keep a pointer to a
    // dead parent.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

Transform Node::toParentTransform() const
{
    Transform result{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // With y pointing up, these signs turn clockwise: at 90 degrees the x axis becomes (0,
        // -1), straight down.
        result.xAxis = Vec2{cosine, -sine} * m_scale.x;
        result.yAxis = Vec2{sine, cosine} * m_scale.y;
    }
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // The origin is still zero here, so `apply` only scales and turns the pivot. Subtracting that
    // makes the pivot land on the position. With size 100 x 50, anchor (0.5, 0.5), scale 2 and
    // position (200, 100), the pivot is (50, 25) and the origin (100, 50). If the anchor is
    // ignored the pivot lands on (250, 125), and the origin is (150, 75).
    result.origin = (m_ignoresAnchor ? m_position + pivot : m_position) - result.apply(pivot);
    return result;
}

Transform Node::toWorldTransform() const
{
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const
{
    return toWorldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    return toWorldTransform().inverse().apply(world);
}

Vec2 Node::worldPosition() const
{
    // The position is given in the parent's space, so the parent converts it and this node's own
    // scale and rotation play no part.
    return m_parent ? m_parent->toWorld(m_position) : m_position;
}

Rect Node::bounds() const
{
    return toParentTransform().bounds({{}, m_size});
}

Rect Node::worldBounds() const
{
    return toWorldTransform().bounds({{}, m_size});
}

bool Node::containsWorldPoint(Vec2 world) const
{
    // Testing in local space follows the turned rectangle itself, not the larger upright box of
    // `worldBounds`.
    return Rect{{}, m_size}.contains(toLocal(world));
}

bool Node::isShown() const
{
    return m_running && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setZ(int z)
{
    if (std::exchange(m_z, z) == z)
        return;
    markChanged();
    if (!m_parent)
        return;
    // The parent's list may hold the last reference, and the erase drops it.
    const RefPtr<Node> self = this;
    std::erase(m_parent->m_children, self);
    // The arrival number is unchanged, so among its new equals the node takes its place by when it
    // was added, not by when its z changed.
    m_parent->insertChild(self);
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_children, [tag](const auto& child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

bool Node::isInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

void Node::insertChild(const RefPtr<Node>& child)
{
    const auto drawnBefore = [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->m_z != b->m_z ? a->m_z < b->m_z : a->m_arrival < b->m_arrival;
    };
    // The search needs a list that is already sorted. Into (z 0, arrival 1), (0, 4), (2, 3) a
    // child with (0, 5) goes third, before the higher z.
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child, drawnBefore), child);
}

void Node::addChild(const RefPtr<Node>& added)
{
    if (!added)
        return;
    // Adding an ancestor below its own descendant would close a loop of owners, and the walks up
    // and down the tree would not end.
    if (isInside(*added)) {
        log::error("a node cannot be added to itself or to one of its descendants");
        return;
    }
    // A copy: `added` may be an element of the old parent's list.
    const RefPtr<Node> child = added;
    child->detach();
    child->m_parent = this;
    child->m_arrival = ++g_arrivals;
    insertChild(child);
    markChanged();
    if (m_running)
        child->enterStage();
    // The child's enter hook may have moved it elsewhere. While a transition runs the flag is
    // still false, and the child is told later with the rest of the tree.
    if (m_transitionFinished && child->m_parent == this)
        child->finishTransition();
}

void Node::addChild(const RefPtr<Node>& child, int z)
{
    if (child)
        addChild(child, z, child->m_tag);
}

void Node::addChild(const RefPtr<Node>& added, int z, int tag)
{
    if (const RefPtr<Node> child = added) {
        // Set before adding, so that `insertChild` finds the right place at once. If the child
        // still has a parent, this re-sorts that parent's list, which is why a copy of `added` is
        // held.
        child->setZ(z);
        child->m_tag = tag;
        addChild(child);
    }
}

void Node::swapChildren(Node& first, Node& second)
{
    if (first.m_parent != this || second.m_parent != this)
        return;
    // Holds both nodes while they are out of the list.
    const Nodes swapped{&first, &second};
    markChanged();
    // Places among equals follow the arrival, so exchanging the numbers and inserting again is
    // enough. Children of different z stay in the order of their z.
    std::swap(first.m_arrival, second.m_arrival);
    std::erase_if(m_children, [&](const auto& child) { return child == &first || child == &second; });
    insertChild(swapped[0]);
    // The same node given twice must go back only once.
    if (&first != &second)
        insertChild(swapped[1]);
}

void Node::detach()
{
    if (!m_parent)
        return;
    // The erase below may drop the last reference while one of the node's own methods is still
    // running.
    autorelease();
    // Done before unlinking, so that the exit hooks still see the parent.
    exitStage();
    // The exit hook may itself have taken the node away.
    if (m_parent) {
        std::erase(std::exchange(m_parent, nullptr)->m_children, this);
        markChanged();
    }
}

void Node::removeFromParent()
{
    if (!m_parent)
        return;
    detach();
    // Comes after the exit hooks, so that timers and actions they start end as well.
    stopEverything();
}

bool Node::removeChildByTag(int tag)
{
    Node* child = childByTag(tag);
    if (child)
        child->removeFromParent();
    return child != nullptr;
}

void Node::removeAllChildren()
{
    for (const auto& child : Nodes(m_children)) {
        // The removal of an earlier sibling may have moved this one to another parent, where it
        // should stay.
        if (child->m_parent == this)
            child->removeFromParent();
    }
}

void Node::enterStage()
{
    if (std::exchange(m_running, true))
        return;
    resumeTimers();
    for (const auto& child : Nodes(m_children)) {
        // A child's hook may take this node off stage; the remaining children must then not enter.
        if (m_running && child->m_parent == this)
            child->enterStage();
    }
    if (m_running)
        onEnter();
}

void Node::finishTransition()
{
    if (!m_running || std::exchange(m_transitionFinished, true))
        return;
    for (const auto& child : Nodes(m_children)) {
        if (child->m_parent == this)
            child->finishTransition();
    }
    if (m_running)
        onTransitionFinished();
}

void Node::exitStage()
{
    if (!std::exchange(m_running, false))
        return;
    // Lets `onTransitionFinished` come again after the next entry.
    m_transitionFinished = false;
    pauseTimers();
    for (const auto& child : Nodes(m_children)) {
        if (child->m_parent == this)
            child->exitStage();
    }
    onExit();
}

void Node::stopEverything()
{
    // The action in whose step this happens finishes the steps that are due at once; it may well have more to do
    // after removing its own node.
    for (const auto& action : m_actions)
        action->stopped = !action->advancing;
    // A run that is in mid-step lives on in the copy held by `advanceActions`.
    m_actions.clear();
    stopActionTimer();
    stopAllTimers();
    for (const auto& child : m_children)
        child->stopEverything();
}

void Node::run(const Action& action, int tag)
{
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{action.start(), tag}));
    // The timer exists only while there are actions: the first one starts it, and `stopActions` or
    // `stopEverything` ends it.
    if (m_actions.size() == 1)
        startActionTimer([this](float seconds) { advanceActions(seconds); });
}

void Node::runAfter(float seconds, std::function<void()> callback)
{
    // As an action without a tag it waits while the node is off stage, and `stopAction(kNoTag)`
    // ends it too.
    run(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::stopAction(int tag)
{
    stopActions([tag](const RunningAction& action) { return action.tag == tag; });
}

void Node::stopAllActions()
{
    stopActions([](const RunningAction&) { return true; });
}

void Node::stopActions(const std::function<bool(const RunningAction&)>& matches)
{
    // The assignment is meant: it marks what is being erased, so that a loop in `advanceActions`
    // skips it in its copy.
    std::erase_if(m_actions, [&](const auto& action) { return action->stopped = matches(*action); });
    if (m_actions.empty())
        stopActionTimer();
}

void Node::advanceActions(float seconds)
{
    // A step may start or stop actions. One started now is not in the copy and first advances in
    // the next frame.
    for (const auto& action : std::vector(m_actions)) {
        if (action->stopped || !m_running)
            continue;
        action->advancing = true;
        const bool finished = action->run->advance(*this, seconds, action->stopped).has_value();
        action->advancing = false;
        // Found by identity, since several runs may share a tag.
        if (finished)
            stopActions([&](const RunningAction& other) { return &other == action.get(); });
    }
}

void Node::listen(std::string_view event, events::Listener listener)
{
    m_subscriptions.push_back(events::listen(event, std::move(listener)));
}

void Node::listen(std::string_view event, std::function<void()> listener)
{
    m_subscriptions.push_back(events::listen(event, std::move(listener)));
}

void Node::render(Canvas& canvas)
{
    if (!m_visible || m_opacity == 0)
        return;
    const Canvas::State outer = canvas.state();
    canvas.enter(toParentTransform(), m_tint.withAlpha(m_opacity), m_globalZ);
    // Taken after `enter`, so that restoring it drops the children's clip but keeps this node's
    // transform and tint for `draw`.
    const Canvas::State own = canvas.state();

    const auto renderChildren = [&](auto child, auto end) {
        if (m_clipsChildren)
            canvas.clip({{}, m_size});
        for (; child != end; ++child)
            (*child)->render(canvas);
        canvas.restore(own);
    };
    // The list is sorted by z, so this one point splits it: of z -2, -1, 0 and 3, the first two
    // are drawn before the node's own content and the others after.
    const auto inFront = std::ranges::find_if(m_children, [](const auto& child) { return child->m_z >= 0; });
    renderChildren(m_children.begin(), inFront);
    draw(canvas);
    renderChildren(inFront, m_children.end());
    canvas.restore(outer);
}

} // namespace engine
