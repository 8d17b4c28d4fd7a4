#pragma once

#include "Engine/base/Ref.h"
#include "Engine/layout/format/Schema.h"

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
    /// Gives the property back the value that it had in the layout.
    void reset();

private:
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
};

} // namespace engine::layout
