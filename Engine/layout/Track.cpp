#include "Engine/layout/Track.h"

#include "Engine/gfx/Sprite.h"

#include <algorithm>

namespace engine::layout {
namespace {

float eased(Ease manner, float way)
{
    switch (manner) {
    case Ease::In: return ease::sineIn(way);
    case Ease::Out: return ease::sineOut(way);
    case Ease::InOut: return ease::sineInOut(way);
    case Ease::Back: return ease::backOut(way);
    case Ease::Step: return 0;
    case Ease::Linear: break;
    }
    return way;
}

Key::Numbers between(const Key& from, const Key& to, float time)
{
    const float way = eased(to.ease, (time - from.time) / (to.time - from.time));
    Key::Numbers numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = std::lerp(from.numbers[i], to.numbers[i], way);
    return numbers;
}

std::uint8_t toByte(float number)
{
    return std::uint8_t(std::clamp(std::round(number), 0.0f, 255.0f));
}

} // namespace

Track::Track(Node& node, Attr property, const Keys& keys, Size parentSize)
    : m_node(&node), m_property(property), m_keys(&keys), m_parentSize(parentSize), m_rest(read(node)),
      m_place(node.position()), m_displaced(m_place)
{
    if (const Sprite* sprite = property == Attr::PictureKeys ? as<Sprite>(&node) : nullptr)
        m_restPicture = sprite->picture();
}

void Track::seek(float time)
{
    Node* node = m_node.get();
    if (!node)
        return;

    const auto next = std::ranges::upper_bound(*m_keys, time, {}, &Key::time);
    const Key& last = next == m_keys->begin() ? *next : *(next - 1);
    if (m_property != Attr::PictureKeys) {
        const bool holds = next == m_keys->begin() || next == m_keys->end();
        write(*node, holds ? last.numbers : between(last, *next, time));
    } else if (Sprite* sprite = as<Sprite>(node)) {
        if (!sprite->picture() || sprite->picture()->name() != last.picture)
            sprite->setPicture(last.picture);
    }
}

void Track::reset()
{
    Node* node = m_node.get();
    if (m_property != Attr::PictureKeys && node)
        write(*node, m_rest);
    else if (Sprite* sprite = as<Sprite>(node))
        sprite->setPicture(m_restPicture);
}

Key::Numbers Track::read(Node& node) const
{
    switch (m_property) {
    case Attr::PositionKeys: return {0, 0, node.position().x, node.position().y};
    case Attr::ScaleKeys: return {node.scale().x, node.scale().y};
    case Attr::RotationKeys: return {node.rotation()};
    case Attr::OpacityKeys: return {float(node.opacity())};
    case Attr::TintKeys: return {float(node.tint().r), float(node.tint().g), float(node.tint().b)};
    case Attr::VisibleKeys: return {float(node.isVisible())};
    default: return {};
    }
}

void Track::write(Node& node, const Key::Numbers& numbers)
{
    const auto [a, b, c, d] = numbers;
    const Vec2 point = Measure{{a, b}, {c, d}}.within(m_parentSize);
    switch (m_property) {
    case Attr::PositionKeys: node.setPosition(point); break;
    case Attr::OffsetKeys:
        if (node.position() != m_displaced)
            m_place = node.position();
        m_displaced = m_place + point;
        node.setPosition(m_displaced);
        break;
    case Attr::ScaleKeys: node.setScale({a, b}); break;
    case Attr::RotationKeys: node.setRotation(a); break;
    case Attr::OpacityKeys: node.setOpacity(toByte(a)); break;
    case Attr::TintKeys: node.setTint({toByte(a), toByte(b), toByte(c)}); break;
    case Attr::VisibleKeys: node.setVisible(a != 0); break;
    default: break;
    }
}

} // namespace engine::layout
