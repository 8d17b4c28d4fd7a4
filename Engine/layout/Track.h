#pragma once

#include "Engine/base/Ref.h"
#include "Engine/layout/format/Schema.h"

#include <optional>

namespace engine {
class Node;
class Picture;
} // namespace engine

namespace engine::layout {

/// Drives one property of one node through its keys. The keys must outlive it; the node need not.
class Track {
public:
    /// `parentSize` is what the percentages in position keys refer to.
    Track(Node& node, Attr property, const Keys& keys, Size parentSize);

    float duration() const { return m_keys->back().time; }
    /// Before the first key and after the last, their values hold.
    void seek(float time);
    /// As `seek`, but leaves the node as it is while the change since the last value written would hardly show: a
    /// move of less than half a point, or a colour a few levels away. A slow loop thus takes fewer steps.
    void seekVisibly(float time);
    /// Gives the property back the value that it had in the layout.
    void reset();

private:
    /// Null for a track of pictures.
    std::optional<Key::Numbers> numbersAt(float time) const;
    bool wouldShow(const Node& node, const Key::Numbers& numbers) const;
    Key::Numbers read(Node& node) const;
    void write(Node& node, const Key::Numbers& numbers);

    Weak<Node> m_node;
    Attr m_property;
    const Keys* m_keys;
    Size m_parentSize;
    Key::Numbers m_rest;
    RefPtr<Picture> m_restPicture;
    // An offset counts from the node's place, which is wherever anyone but this track last put it.
    Vec2 m_place;
    Vec2 m_displaced;
    std::optional<Key::Numbers> m_written;
};

} // namespace engine::layout
