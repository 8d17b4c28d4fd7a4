/*
 * Moves a container under a clipping view by finger, wheel, code or tween. A touch rests until it
 * has slid far enough to be a drag; while it drags, measureVelocity averages its speed, and on
 * release glide takes that speed over to coast or to spring back from beyond an end. The view's
 * own moves go through moveContainer, which records the position, so glide can tell when something
 * else has moved the container and gives up. Setting or animating the offset calls stopMotion
 * first, so that two movers do not compete.
 */
#include "Engine/ui/ScrollView.h"

#include "Engine/loop/Loop.h"

#include <algorithm>

namespace engine {
namespace {

// Lets stopMotion end the view's own tween and leave the container's other actions alone.
constexpr int kAnimationTag = -0x5C01;

/// How far a finger may slide and still tap.
constexpr float kTapSlop = 10;
/// The part of the finger's way that content pulled past its end follows.
constexpr float kPullResistance = 0.4f;
/// The finger's speed is averaged over about this long.
constexpr float kVelocitySeconds = 0.04f;
/// Coasting falls to 1/e of its speed in this time.
constexpr float kCoastSeconds = 0.45f;
/// Per second, of the critically damped spring that brings the content back to its end.
constexpr float kSpringRate = 16;

// In points per second.
constexpr float kTopSpeed = 6000;
// A release slower than this does not coast, and a list slower than this can be tapped without
// first being caught.
constexpr float kFlingSpeed = 120;
constexpr float kRestSpeed = 12;

constexpr float kWheelStep = 80;

/// The motion along one axis, and the range in which it can rest.
struct Axis {
    float& offset;
    float& velocity;
    float low;
    float high;

    float nearestRest() const { return std::clamp(offset, low, high); }

    /// False once it has come to rest.
    bool advance(float seconds, bool bounces) const
    {
        // Without bounces an offset beyond the range is put on the end at once. In a range of -300
        // to 0, a step that coasts from -5 to 20 ends at 0 with no speed left.
        if (offset == nearestRest())
            coast(seconds);
        else if (bounces)
            spring(seconds);
        const bool isOutside = offset != nearestRest();
        const bool isSpent = std::abs(velocity) < kRestSpeed && std::abs(offset - nearestRest()) < 0.5f;
        if (!isSpent && (bounces || !isOutside))
            return true;
        offset = nearestRest();
        velocity = 0;
        return false;
    }

    void coast(float seconds) const
    {
        // The exact integral of the decaying speed, so the distance does not depend on the frame
        // rate. A fling at 1000 points per second covers about 445 points before kRestSpeed stops
        // it.
        const float kept = std::exp(-seconds / kCoastSeconds);
        offset += velocity * kCoastSeconds * (1 - kept);
        velocity *= kept;
    }

    void spring(float seconds) const
    {
        const float end = nearestRest();
        const float excess = offset - end;
        // The closed solution of the spring, which stays stable however long the frame. Content 50
        // points out and at rest is about 26 points out after 0.1 s: (50 + 800 * 0.1) * e^-1.6.
        const float push = velocity + kSpringRate * excess;
        const float decay = std::exp(-kSpringRate * seconds);
        offset = end + (excess + push * seconds) * decay;
        velocity = (velocity - kSpringRate * push * seconds) * decay;
    }
};

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : m_container(emplaceChild<Node>()), m_direction(direction)
{
    Node::setSize(viewSize);
    setClipsChildren(true);
    setTouchEnabled(true);
}

void ScrollView::setContainer(const RefPtr<Node>& container)
{
    if (!container || container == m_container)
        return;
    // Has to come before the exchange, because it stops the tween on whatever m_container is at
    // the time.
    stopMotion();
    const RefPtr<Node> old = std::exchange(m_container, container);
    m_container->setAnchor(anchor::BottomLeft);
    addChild(m_container);
    old->removeFromParent();
}

void ScrollView::setContentSize(Size size)
{
    m_container->setSize(size);
}

void ScrollView::setOffset(Vec2 offset)
{
    stopMotion();
    moveContainer(offset);
}

void ScrollView::animateOffset(Vec2 offset, float seconds, Easing easing, std::function<void()> onEnd)
{
    stopMotion();
    // The container may be moved elsewhere and outlive the view.
    const auto prepare = [view = Weak(this), offset](Node& container) -> act::TweenStep {
        return [view, from = container.position(), offset](float way) {
            if (view)
                view->moveContainer({std::lerp(from.x, offset.x, way), std::lerp(from.y, offset.y, way)});
        };
    };
    // onEnd is a step of the same sequence, so an animation cancelled midway does not reach it.
    std::vector<Action> steps{act::tween(seconds, prepare, easing)};
    if (onEnd)
        steps.push_back(act::call(std::move(onEnd)));
    m_container->run(act::sequence(std::move(steps)), kAnimationTag);
}

Vec2 ScrollView::minOffset() const
{
    // With a view 400 high, content of 1000 gives y from -600 to 0, while content of 300 gives 100
    // for both ends and so stays at the top. The low end never exceeds the high one, as std::clamp
    // requires.
    return {std::min(0.0f, size().width - contentSize().width), size().height - contentSize().height};
}

Vec2 ScrollView::maxOffset() const
{
    return {0, std::max(0.0f, size().height - contentSize().height)};
}

Vec2 ScrollView::topOffset() const
{
    return {0, m_direction == Direction::Horizontal ? 0 : minOffset().y};
}

void ScrollView::scrollToTop()
{
    setOffset(topOffset());
}

void ScrollView::setTouchEnabled(bool enabled)
{
    setTouchMode(enabled ? TouchMode::Share : TouchMode::Off);
}

void ScrollView::moveContainer(Vec2 offset)
{
    m_lastOffset = offset;
    m_container->setPosition(offset);
    onOffsetChanged();
}

Vec2 ScrollView::alongAxes(Vec2 vector) const
{
    return {m_direction == Direction::Vertical ? 0 : vector.x, m_direction == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::clamped(Vec2 offset) const
{
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    // The axis that does not scroll passes through, so an offset that code gave it survives drags
    // and the wheel.
    return {m_direction == Direction::Vertical ? offset.x : std::clamp(offset.x, low.x, high.x),
            m_direction == Direction::Horizontal ? offset.y : std::clamp(offset.y, low.y, high.y)};
}

bool ScrollView::isCoasting() const
{
    // Springing back from beyond an end does not count, so a touch during it can still be a tap.
    return hasTimer(&ScrollView::glide) && m_velocity.length() > kFlingSpeed && offset() == clamped(offset());
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!containsWorldPoint(touch.position))
        return false;
    // While the finger is down glide keeps its timer but moves nothing; content caught beyond its
    // end springs back after the finger lifts.
    m_finger = Finger::Resting;
    // A finger that catches a running list is not aiming at what happens to pass under it.
    if (isCoasting())
        touches::takeOver(*this);
    return true;
}

bool ScrollView::startsDrag(Vec2 slid) const
{
    const float along = alongAxes(slid).length();
    // In a vertical view a slide of (8, 11) starts a drag, while (12, 5) does not: it is too short
    // along the axis and mostly sideways.
    return along > kTapSlop && along >= (slid - alongAxes(slid)).length();
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    if (touchMode() == TouchMode::Off)
        return;
    if (isDragging())
        return dragBy(toLocal(touch.position) - toLocal(touch.previous));
    const Vec2 slid = toLocal(touch.position) - toLocal(touch.start);
    if (!startsDrag(slid))
        return;
    // Also zeroes the speed, so that the average is made of this drag alone.
    stopMotion();
    m_finger = Finger::Dragging;
    touches::takeOver(*this);
    startTimer(&ScrollView::measureVelocity);
    // The whole way since the touch began, so the content catches up with the finger instead of
    // lagging by the slop.
    dragBy(slid);
}

void ScrollView::dragBy(Vec2 shift)
{
    m_draggedThisFrame += alongAxes(shift);
    const Vec2 rest = clamped(offset());
    // Turns the offset back into the finger's way, adds the shift and applies the resistance
    // again. Content 20 points out stands for 50 of the finger; 10 more make 60, which shows as
    // 24.
    const Vec2 pulled = rest + (offset() - rest) / kPullResistance + alongAxes(shift);
    const Vec2 end = clamped(pulled);
    moveContainer(m_bounces ? end + (pulled - end) * kPullResistance : end);
    notifyScrolled();
}

void ScrollView::measureVelocity()
{
    const float seconds = loop::unscaledFrameTime();
    // Returns before the drag is taken, so it counts in the next frame that has a length to divide
    // by.
    if (seconds <= 0)
        return;
    // At 60 frames per second the newest frame weighs about a third. Frames without movement pull
    // the average down, so a finger that pauses before lifting does not fling.
    const float kept = std::exp(-seconds / kVelocitySeconds);
    m_velocity = m_velocity * kept + std::exchange(m_draggedThisFrame, {}) * ((1 - kept) / seconds);
}

void ScrollView::onTouchEnded(const Touch&)
{
    if (!isDragging() || m_velocity.length() < kFlingSpeed)
        stopInertia();
    else if (m_velocity.length() > kTopSpeed)
        m_velocity = m_velocity * (kTopSpeed / m_velocity.length());
    release();
    notifyScrolled();
}

void ScrollView::onTouchCancelled(const Touch&)
{
    const bool wasDragging = isDragging();
    release();
    // A finger that only rested leaves the speed as it was, so the glide it held up goes on.
    if (!wasDragging)
        return;
    stopInertia();
    if (isRunning())
        notifyScrolled();
}

void ScrollView::release()
{
    if (std::exchange(m_finger, Finger::Up) != Finger::Dragging)
        return;
    stopTimer(&ScrollView::measureVelocity);
    m_draggedThisFrame = {};
    // Accepts wherever the container is now; with an older position glide would stop in its first
    // frame.
    m_lastOffset = offset();
    startTimer(&ScrollView::glide);
}

bool ScrollView::onWheel(float notches)
{
    const float step = notches * kWheelStep;
    // The top is the low end of y, so a positive notch moves the offset down by kWheelStep towards
    // it. At an end the clamped target equals the offset and the result is false.
    const Vec2 target = clamped(offset() + (m_direction == Direction::Horizontal ? Vec2{step, 0} : Vec2{0, -step}));
    if (target == offset())
        return false;
    setOffset(target);
    notifyScrolled();
    return true;
}

void ScrollView::glide()
{
    if (offset() != m_lastOffset)
        return stopTimer(&ScrollView::glide);
    if (m_finger != Finger::Up)
        return;

    const float seconds = loop::unscaledFrameTime();
    Vec2 next = offset();
    bool isMoving = false;
    // The |= does not short-circuit, so the second axis advances even while the first is still
    // moving.
    if (m_direction != Direction::Vertical)
        isMoving |= Axis{next.x, m_velocity.x, minOffset().x, maxOffset().x}.advance(seconds, m_bounces);
    if (m_direction != Direction::Horizontal)
        isMoving |= Axis{next.y, m_velocity.y, minOffset().y, maxOffset().y}.advance(seconds, m_bounces);
    if (!isMoving)
        stopTimer(&ScrollView::glide);
    if (next == offset())
        return;
    moveContainer(next);
    notifyScrolled();
}

void ScrollView::stopMotion()
{
    stopInertia();
    stopTimer(&ScrollView::glide);
    m_container->stopAction(kAnimationTag);
}

void ScrollView::notifyScrolled()
{
    // A copy: the listener may replace itself.
    if (const auto listener = m_scrollListener)
        listener();
}

} // namespace engine
