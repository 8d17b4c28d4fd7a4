#pragma once

#include "Engine/scene/Node.h"

namespace engine {

enum class Direction { Horizontal, Vertical, Both };

/// A window onto a larger container, anchored at its bottom-left corner; the node's size is the view's size.
/// The offset is the container's position: y is 0 with the content's bottom in view, and (view height - content
/// height) with its top in view. An offset set from code is not clamped.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize = {}, Direction direction = Direction::Vertical);

    /// What scrolls; add the content to it. It is anchored at its bottom-left corner.
    Node& container() const;
    void setContainer(const RefPtr<Node>& container);
    Size contentSize() const;
    void setContentSize(Size size);

    Vec2 offset() const;
    void setOffset(Vec2 offset);
    /// Runs as an action on the container, so stopping the container's actions cancels it.
    void animateOffset(Vec2 offset, float seconds, Easing easing = ease::linear, std::function<void()> onEnd = {});
    /// The range of resting offsets. Content shorter than the view rests at its top left.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    void scrollToTop();

    Direction direction() const;
    void setDirection(Direction direction);
    void setBounces(bool bounces);
    /// Off, the view still clips, and the controls in it still take taps.
    void setTouchEnabled(bool enabled);
    void stopInertia();
    /// Whether a finger is moving the content.
    bool isDragging() const;

    /// Called for drags, the wheel and inertia, and at least once after the finger lifts; not when code or an
    /// action moves or replaces the container.
    void setScrollListener(std::function<void()> listener);
};

} // namespace engine
