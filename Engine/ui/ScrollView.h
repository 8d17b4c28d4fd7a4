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
    Node& container() const { return *m_container; }
    void setContainer(const RefPtr<Node>& container);
    Size contentSize() const { return m_container->size(); }
    void setContentSize(Size size);

    Vec2 offset() const { return m_container->position(); }
    void setOffset(Vec2 offset);
    /// Runs as an action on the container, so stopping the container's actions cancels it.
    void animateOffset(Vec2 offset, float seconds, Easing easing = ease::linear, std::function<void()> onEnd = {});
    /// The range of resting offsets. Content shorter than the view rests at its top left.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    /// The nearest resting offset.
    Vec2 clamped(Vec2 offset) const;
    void scrollToTop();

    Direction direction() const { return m_direction; }
    virtual void setDirection(Direction direction) { m_direction = direction; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    /// Off, the view still clips, and the controls in it still take taps.
    void setTouchEnabled(bool enabled);
    void stopInertia() { m_velocity = {}; }
    /// Whether a finger is moving the content.
    bool isDragging() const { return m_finger == Finger::Dragging; }

    /// Called for drags, the wheel and inertia, and at least once after the finger lifts; not when code or an
    /// action moves or replaces the container.
    void setScrollListener(std::function<void()> listener) { m_scrollListener = std::move(listener); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(float notches) override;
    bool watchesChildTouches() const override { return true; }
    bool yieldsToDrag() const override { return true; }

protected:
    /// The view itself moved the container.
    virtual void onOffsetChanged() {}
    /// Moves the container without disturbing a drag or the inertia.
    void moveContainer(Vec2 offset);
    Vec2 topOffset() const;
    bool isCoasting() const;

private:
    enum class Finger { Up, Resting, Dragging };

    Vec2 alongAxes(Vec2 vector) const;
    bool startsDrag(Vec2 slid) const;
    void dragBy(Vec2 shift);
    void measureVelocity();
    void release();
    void glide();
    void stopMotion();
    void notifyScrolled();

    RefPtr<Node> m_container;
    Direction m_direction;
    bool m_bounces = true;
    Finger m_finger = Finger::Up;
    /// In points per second.
    Vec2 m_velocity;
    Vec2 m_draggedThisFrame;
    /// Where the view last put the container; finding it elsewhere means that code has taken over.
    Vec2 m_lastOffset;
    std::function<void()> m_scrollListener;
};

} // namespace engine
