#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"
#include "Engine/loop/Events.h"
#include "Engine/loop/Timers.h"
#include "Engine/scene/Action.h"
#include "Engine/scene/Touch.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Canvas;

/// An element of the scene tree. It owns its children; its timers and actions run only while it is on stage.
/// A removed node stays alive until the callback that removed it has returned.
class Node : public Ref, public TimerOwner {
public:
    static constexpr int kNoTag = -1;
    using Initialised = Node;

    Node();
    ~Node() override;

    /// Second stage of construction, run by `make`; false makes that give null.
    virtual bool init() { return true; }

    // Place and shape. The anchor, a fraction of the size, is the point that sits at the position and about which
    // the node scales and turns. Children are placed from the bottom-left corner.

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { change(m_position, position); }
    void setX(float x) { change(m_position.x, x); }
    void setY(float y) { change(m_position.y, y); }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { change(m_anchor, anchor); }
    /// Makes the position mean the bottom-left corner, whatever the anchor, as it does for a layer.
    void setIgnoresAnchor(bool ignores) { change(m_ignoresAnchor, ignores); }
    Size size() const { return m_size; }
    virtual void setSize(Size size) { change(m_size, size); }
    Vec2 scale() const { return m_scale; }
    /// A negative factor mirrors.
    void setScale(Vec2 scale) { change(m_scale, scale); }
    void setScale(float scale) { change(m_scale, {scale, scale}); }
    void setScaleX(float scale) { change(m_scale.x, scale); }
    void setScaleY(float scale) { change(m_scale.y, scale); }
    float rotation() const { return m_rotation; }
    /// In degrees, clockwise.
    void setRotation(float degrees) { change(m_rotation, degrees); }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Where the position lies on the screen.
    Vec2 worldPosition() const;
    /// The upright box around the node, in its parent's space.
    Rect bounds() const;
    Rect worldBounds() const;
    bool containsWorldPoint(Vec2 world) const;

    // Look. Tint and opacity also apply to the children.

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    /// On stage, with no hidden ancestor.
    bool isShown() const;
    Color tint() const { return m_tint; }
    /// Multiplies the colours. To colour a text use `Label::setTextColor`.
    void setTint(Color tint) { change(m_tint, tint.withAlpha(255)); }
    std::uint8_t opacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity) { change(m_opacity, opacity); }
    bool clipsChildren() const { return m_clipsChildren; }
    /// Children are then neither drawn nor touched outside this node's rectangle.
    void setClipsChildren(bool clips) { change(m_clipsChildren, clips); }

    // The tree.

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int z() const { return m_z; }
    /// Siblings are drawn by rising z, ties in the order of insertion; a negative z lies behind the parent.
    void setZ(int z);
    int globalZ() const { return m_globalZ; }
    /// Other than 0, draws the node and its descendants above or below the rest of the scene.
    void setGlobalZ(int z) { change(m_globalZ, z); }

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    /// The first child with the tag, or null.
    Node* childByTag(int tag) const;
    /// Whether this is `ancestor` or one of its descendants.
    bool isInside(const Node& ancestor) const;
    /// The nearest ancestor of that class, or null. Only for what a node must find without being told; a node that
    /// reports to its window is given a callback when it is made.
    template <class T>
    T* findAncestor() const
    {
        for (Node* node = m_parent; node; node = node->m_parent) {
            if (auto* found = dynamic_cast<T*>(node))
                return found;
        }
        return nullptr;
    }

    /// A child that has a parent is moved here, with its timers and actions. Null is ignored, so that the result
    /// of a failed `create` can be passed on. What is not given, the child keeps.
    void addChild(const RefPtr<Node>& child);
    void addChild(const RefPtr<Node>& child, int z);
    void addChild(const RefPtr<Node>& child, int z, int tag);
    /// Makes a node, adds it and gives it back; null when it cannot be made.
    template <class T, class... Args>
    T* emplaceChild(Args&&... args)
    {
        const RefPtr<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Exchanges two children's places among siblings of equal z.
    void swapChildren(Node& first, Node& second);

    /// Removing ends the timers and actions of the node and its descendants.
    void removeFromParent();
    /// False when there is no such child.
    bool removeChildByTag(int tag);
    void removeAllChildren();
    /// Takes the node from its parent; its timers and actions wait until it is added again.
    void detach();

    // The stage.

    bool isRunning() const { return m_running; }
    /// For the scene stack: puts a scene on stage and takes it off.
    void enterStage();
    void finishTransition();
    void exitStage();
    /// Ends the timers and actions of this node and its descendants.
    void stopEverything();

    // Actions and events.

    /// The action first advances in the next frame. A tag lets `stopAction` find it.
    void run(const Action& action, int tag = kNoTag);
    /// Runs `callback` after a while, unless the node's actions are stopped or the node goes first.
    void runAfter(float seconds, std::function<void()> callback);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const { return !m_actions.empty(); }

    /// Listens to a named event for as long as this node lives.
    void listen(std::string_view event, events::Listener listener);
    void listen(std::string_view event, std::function<void()> listener);

    // Touch. A node whose mode is not Off is asked about every touch, wherever it is.

    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    /// True claims the touch; by default one inside the node's rectangle.
    virtual bool onTouchBegan(const Touch& touch) { return containsWorldPoint(touch.position); }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// True when the node used the wheel's turn.
    virtual bool onWheel(float /*notches*/) { return false; }
    /// True to be offered a touch that a descendant swallowed, as a scroll view is.
    virtual bool watchesChildTouches() const { return false; }
    /// True to lose a claimed touch when another node starts to drag with it, as a button does.
    virtual bool yieldsToDrag() const { return false; }
    virtual bool takesTouchesWhileHidden() const { return false; }

    /// Draws this node and its descendants.
    void render(Canvas& canvas);

    // Changes. Whatever may change what the scene draws counts: the setters of place, look and tree here and in the
    // engine's nodes, when they change something, and the scene stack. The frame loop walks the scene only when the
    // count has moved since it last did.

    static std::uint64_t changeCount() { return s_changes; }
    /// For a change that no setter here sees, such as a node's own look that its `draw` reads.
    static void markChanged() { ++s_changes; }

protected:
    /// Sets `field`, and counts a change when that is one.
    template <class T>
    static void change(T& field, const std::type_identity_t<T>& value)
    {
        if (field != value) {
            field = value;
            markChanged();
        }
    }

    // The hooks of the engine's own nodes are empty, and the tree is walked whether or not an override calls them.

    /// The node came on stage; its children already have.
    virtual void onEnter() {}
    /// Follows `onEnter`: at once, or when the scene's transition has ended.
    virtual void onTransitionFinished() {}
    /// The node left the stage, by removal or because its scene went or was covered.
    virtual void onExit() {}

    /// Draws the node's own content, in its own space.
    virtual void draw(Canvas&) {}

private:
    struct RunningAction;

    void insertChild(const RefPtr<Node>& child);
    void advanceActions(float seconds);
    void stopActions(const std::function<bool(const RunningAction&)>& matches);

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Color m_tint;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_ignoresAnchor = false;
    bool m_clipsChildren = false;
    bool m_running = false;
    bool m_transitionFinished = false;
    TouchMode m_touchMode = TouchMode::Off;
    int m_tag = kNoTag;
    int m_z = 0;
    int m_globalZ = 0;
    std::uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::vector<events::Subscription> m_subscriptions;

    static inline std::uint64_t s_changes = 0;
};

/// The node as a `T`, or null when it is null or of another kind.
template <class T>
T* as(Node* node)
{
    return dynamic_cast<T*>(node);
}

} // namespace engine
