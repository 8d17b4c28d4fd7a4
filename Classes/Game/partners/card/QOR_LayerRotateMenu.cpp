/*
 * Places menu items on an ellipse by one shared angle, which a sideways drag changes. addMenuItem
 * divides the full turn by the number of items, and placeOf turns an index into a position, a
 * depth and a nearness. Limits and shadows use the same step, so equal indices stay together. A
 * touch picks an item, its moves turn the ring, and its end snaps the angle to a whole step and
 * decides whether it was a tap. setAngle does not redraw, so one of the update methods has to
 * follow it.
 */
#include "Game/partners/card/QOR_LayerRotateMenu.h"

#include <numbers>

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kScaleSwing = 0.25f;
constexpr float kItemScale = 0.75f;
constexpr float kEmptyItemScale = 0.3f;
constexpr float kDecorationScale = 1.2f;
constexpr int kShadowDepth = 400;
constexpr int kFarthestTappableZ = -400;
/// The clear edge of a card picture, which takes no touch.
constexpr Vec2 kItemMargin{70, 50};

// A filled item runs from 0.5 at the back to 1.0 in front. An empty place would run from 0.05 to
// 0.55, but results up to 0.4 become 0.4, and those between 0.4 and 0.5 become 0.5.
float itemScale(const MenuItem& item, float nearness)
{
    const float base = item.tag() > QOR_LayerRotateMenu::kLastFilledTag ? kEmptyItemScale : kItemScale;
    const float scale = base + nearness * kScaleSwing;
    return scale <= 0.4f ? 0.4f : std::max(scale, 0.5f);
}

bool isHit(const MenuItem& item, Vec2 world)
{
    // The margin comes off both sides, so a picture of 300 x 400 takes touches in its middle 160 x
    // 300.
    const Rect area{kItemMargin, {item.size().width - 2 * kItemMargin.x, item.size().height - 2 * kItemMargin.y}};
    return item.isVisible() && item.isEnabled() && area.contains(item.toLocal(world));
}

void put(Node& node, Vec2 position, int z, float scale)
{
    node.setPosition(position);
    node.setZ(z);
    node.setScale(scale);
}

} // namespace

QOR_LayerRotateMenu::QOR_LayerRotateMenu()
{
    setIgnoresAnchor(false);
    setAnchor(engine::anchor::Center);
    setTouchMode(engine::TouchMode::Swallow);
}

void QOR_LayerRotateMenu::addMenuItem(const RefPtr<MenuItem>& item)
{
    // The carousel tells a tap from a drag itself.
    item->setTouchMode(engine::TouchMode::Off);
    addChild(m_items.emplace_back(item));
    m_unitAngle = kFullTurn / float(m_items.size());
    reset();
    updatePosition();
}

void QOR_LayerRotateMenu::addLimitSprite(const RefPtr<Sprite>& sprite)
{
    addChild(m_limits.emplace_back(sprite));
    updatePosition();
}

void QOR_LayerRotateMenu::addShadowPlayerSprite(const RefPtr<Sprite>& sprite)
{
    addChild(m_shadows.emplace_back(sprite));
    updatePosition();
}

float QOR_LayerRotateMenu::disToAngle(float distance) const
{
    // A drag over half the layer's width turns the ring by one item.
    return distance / (size().width / 2) * m_unitAngle;
}

MenuItem* QOR_LayerRotateMenu::getCurrentItem() const
{
    if (m_items.empty())
        return nullptr;
    const int count = int(m_items.size());
    // The small addend keeps a quotient such as 4.9999 from being cut to 4. With six items and the
    // angle at one step, (6 - 1) + 0.10 gives item 5; at angle 0 the result is 6, which the
    // remainder below wraps to item 0.
    const int steps = int((kFullTurn - m_angle) / m_unitAngle + m_unitAngle * 0.1f);
    return m_items[std::size_t((steps % count + count) % count)];
}

QOR_LayerRotateMenu::Place QOR_LayerRotateMenu::placeOf(std::size_t index, float centerHeight) const
{
    const double angle = float(index) * m_unitAngle + m_angle;
    const auto nearness = float(std::cos(angle));
    const Vec2 position{size().width / 2 + size().width / 3 * float(std::sin(angle)),
                        centerHeight - size().height / 6 * nearness};
    // A lower y gives a higher z, so the front covers the back. At height 600 and centre 300, the
    // front item has y 200 and z -200, the back one y 400 and z -400.
    return {position, -int(position.y), nearness};
}

void QOR_LayerRotateMenu::updatePosition()
{
    for (std::size_t index = 0; const auto& item : m_items) {
        const Place place = placeOf(index++, size().height / 2);
        put(*item, place.position, place.z, itemScale(*item, place.nearness));
    }
    for (std::size_t index = 0; const auto& limit : m_limits) {
        const Place place = placeOf(index++, size().height / 2);
        put(*limit, place.position, place.z, kDecorationScale + place.nearness * kScaleSwing);
    }
    for (std::size_t index = 0; const auto& shadow : m_shadows) {
        const Place place = placeOf(index++, size().height / 3);
        put(*shadow, place.position, place.z - kShadowDepth, kDecorationScale + place.nearness * kScaleSwing);
    }
}

void QOR_LayerRotateMenu::updatePositionWithAnimation()
{
    for (std::size_t index = 0; const auto& item : m_items) {
        const Place place = placeOf(index++, size().height / 2);
        item->stopAllActions();
        item->setZ(place.z);
        item->run(act::moveTo(m_animationSeconds, place.position));
        // Opacity runs from 129 at the back to 255 in front.
        item->run(act::fadeTo(m_animationSeconds, u8(192 + place.nearness * 63)));
        item->run(act::scaleTo(m_animationSeconds, kItemScale + place.nearness * kScaleSwing));
    }
    stopAllActions();
    runAfter(m_animationSeconds, [this] { actionEndCallBack(); });
}

void QOR_LayerRotateMenu::actionEndCallBack()
{
    const MenuItem* current = getCurrentItem();
    for (const auto& item : m_items)
        item->setSelected(item == current);
}

MenuItem* QOR_LayerRotateMenu::itemAt(Vec2 world) const
{
    std::vector<MenuItem*> hits;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        if (isHit(**item, world))
            hits.push_back(*item);
    }
    if (hits.empty())
        return nullptr;
    // On equal depth the item added later wins, because the hits were collected from the end of
    // the list.
    return hits.front()->z() >= hits.back()->z() ? hits.front() : hits.back();
}

bool QOR_LayerRotateMenu::onTouchBegan(const engine::Touch& touch)
{
    m_touched = itemAt(touch.position);
    for (const auto& item : m_items)
        item->stopAllActions();
    // A touch that hits no item is declined, so a drag has to start on one. onTouchEnded relies on
    // this when it uses m_touched.
    return bool(m_touched);
}

void QOR_LayerRotateMenu::onTouchMoved(const engine::Touch& touch)
{
    m_angle += disToAngle(touch.position.x - touch.previous.x);
    updatePosition();
}

void QOR_LayerRotateMenu::onTouchEnded(const engine::Touch& touch)
{
    const float slid = touch.position.x - touch.start.x;
    rectify(slid > 0);
    // A tap is a slide of less than a twelfth of the width, such as under 50 at width 600. The
    // depth is read before the redraw below, so it is the one the player saw when letting go.
    if (disToAngle(std::abs(slid)) < m_unitAngle / 6 && m_touched->z() >= kFarthestTappableZ)
        m_touched->activate();
    updatePosition();
}

void QOR_LayerRotateMenu::rectify(bool forward)
{
    // The floor brings negative angles into the turn as well, so -60 degrees becomes 300.
    const float withinTurn = m_angle - std::floor(m_angle / kFullTurn) * kFullTurn;
    const float lean = m_unitAngle * (forward ? 2.0f : 1.0f) / 3;
    // A third of a step is enough to move on in either direction. With steps of 60 degrees, a
    // forward drag from 60 reaches 120 once it has come to 80, and a backward drag from 120 drops
    // to 60 below 100.
    m_angle = std::trunc((withinTurn + lean) / m_unitAngle) * m_unitAngle;
}
