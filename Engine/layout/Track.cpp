/*
 * Moves one property of a node along timed keys. A seek finds the keys around the moment, blends
 * their numbers and writes the result, except for pictures, which are swapped whole. The resting
 * value is read at construction, before anything is written, so that a reset can write it back.
 * The numbers last written are kept as well, and a visible seek measures against them.
 */
#include "Engine/layout/Track.h"

#include "Engine/gfx/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::layout {
namespace {

float eased(Ease manner, float way)
{
    switch (manner) {
    case Ease::In: return ease::sineIn(way);
    case Ease::Out: return ease::sineOut(way);
    case Ease::InOut: return ease::sineInOut(way);
    case Ease::Back: return ease::backOut(way);
    // Holds the earlier key's values until the next key's own time, when `keysAround` makes that
    // key the one in force.
    case Ease::Step: return 0;
    case Ease::Linear: break;
    }
    return way;
}

Key::Numbers between(const Key& from, const Key& to, float time)
{
    // The ease belongs to the key being approached. `keysAround` gives `from.time <= time <
    // to.time`, so the divisor is above zero even where keys share a time. From 1 to 3, time 1.5
    // gives 0.25 before easing.
    const float way = eased(to.ease, (time - from.time) / (to.time - from.time));
    Key::Numbers numbers;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = std::lerp(from.numbers[i], to.numbers[i], way);
    return numbers;
}

std::uint8_t toByte(float number)
{
    // Clamped before the cast, because converting a float outside the range of a byte is
    // undefined.
    return std::uint8_t(std::clamp(std::round(number), 0.0f, 255.0f));
}

/// The key in force at `time`, and the one that it moves towards, if any: before the first key and after the last,
/// their values hold.
std::pair<const Key*, const Key*> keysAround(const Keys& keys, float time)
{
    // Finds the first key later than `time`, so a key is in force from its own moment, and of
    // several at one time the last wins. With keys at 0, 1, 1 and 2, time 1 lies between the
    // second 1 and the 2. The list must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return {next == keys.begin() ? &*next : &keys.back(), nullptr};
    return {&*(next - 1), &*next};
}

/// What shows no more than this little change may wait for a greater one.
constexpr float kLeastMove = 0.5f;
// In levels from 0 to 255: after 100 was written, 103 waits and 104 is written.
constexpr float kLeastShade = 4;

} // namespace

// `read` depends on `m_property`, which must therefore stay declared before `m_rest`.
Track::Track(Node& node, Attr property, const Keys& keys, Size parentSize)
    : m_node(&node), m_property(property), m_keys(&keys), m_parentSize(parentSize), m_rest(read(node)),
      m_place(node.position()), m_displaced(m_place)
{
    if (const Sprite* sprite = property == Attr::PictureKeys ? as<Sprite>(&node) : nullptr)
        m_restPicture = sprite->picture();
}

std::optional<Key::Numbers> Track::numbersAt(float time) const
{
    if (m_property == Attr::PictureKeys)
        return std::nullopt;
    const auto [last, next] = keysAround(*m_keys, time);
    return next ? between(*last, *next, time) : last->numbers;
}

void Track::seek(float time)
{
    Node* node = m_node.get();
    if (!node)
        return;
    if (const auto numbers = numbersAt(time)) {
        write(*node, *numbers);
    } else if (Sprite* sprite = as<Sprite>(node)) {
        const Key& last = *keysAround(*m_keys, time).first;
        // Comparing names spares the sprite a new picture on every seek within the same key.
        if (!sprite->picture() || sprite->picture()->name() != last.picture)
            sprite->setPicture(last.picture);
    }
}

void Track::seekVisibly(float time)
{
    const Node* node = m_node.get();
    const auto numbers = node ? numbersAt(time) : std::nullopt;
    // Without numbers, the node is gone or the track holds pictures, and `seek` deals with both
    // itself.
    if (!numbers || wouldShow(*node, *numbers))
        seek(time);
}

bool Track::wouldShow(const Node& node, const Key::Numbers& numbers) const
{
    if (!m_written)
        return true;
    // Measured from the last value written, not the last one asked for, so small steps add up: at
    // 0.2 points a frame, the third is written.
    const Key::Numbers& from = *m_written;
    const auto moved = [&](std::size_t i) { return std::abs(numbers[i] - from[i]); };
    const auto point = [this](const Key::Numbers& n) {
        return Measure{{n[0], n[1]}, {n[2], n[3]}}.within(m_parentSize);
    };
    // How far the corners of what the node draws lie from its anchor, at most. Without a size of its own, what it
    // holds may reach anywhere.
    const Vec2 anchor = node.anchor();
    // A node of 60 by 80 anchored at its centre has a reach of 50, so a turn of 0.5 degrees moves
    // a corner by 0.44 and waits, while 0.6 degrees moves it by 0.52 and is written.
    const float reach = std::hypot(std::max(anchor.x, 1 - anchor.x) * node.size().width,
                                   std::max(anchor.y, 1 - anchor.y) * node.size().height);
    switch (m_property) {
    case Attr::PositionKeys:
    case Attr::OffsetKeys: return (point(numbers) - point(from)).length() >= kLeastMove;
    case Attr::ScaleKeys: return reach == 0 || std::max(moved(0), moved(1)) * reach >= kLeastMove;
    case Attr::RotationKeys: return reach == 0 || moved(0) * std::numbers::pi_v<float> / 180 * reach >= kLeastMove;
    case Attr::OpacityKeys: return moved(0) >= kLeastShade;
    case Attr::TintKeys: return std::max({moved(0), moved(1), moved(2)}) >= kLeastShade;
    default: return true;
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
    // Zeros are the rest of an offset, which brings the node back to its place. Pictures rest in
    // `m_restPicture` instead.
    default: return {};
    }
}

void Track::write(Node& node, const Key::Numbers& numbers)
{
    m_written = numbers;
    const auto [a, b, c, d] = numbers;
    const Vec2 point = Measure{{a, b}, {c, d}}.within(m_parentSize);
    switch (m_property) {
    case Attr::PositionKeys: node.setPosition(point); break;
    case Attr::OffsetKeys:
        // A position other than the one left here means that something else moved the node, and
        // that becomes the new place. From (100, 50), an offset of (10, 0) gives (110, 50); if the
        // node is then moved to (200, 50), an offset of (5, 0) gives (205, 50).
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
