#pragma once

#include "Engine/scene/Node.h"

// A holder is a node of a layout that marks the place for one icon, card or row of stars.

/// Makes `content` the holder's only child. Null leaves the holder empty.
inline void refill(engine::Node& holder, const RefPtr<engine::Node>& content)
{
    holder.removeAllChildren();
    holder.addChild(content);
}

/// Makes a new `Content` the holder's only child. Null when that cannot be made.
template <class Content, class... Args>
Content* refillWith(engine::Node& holder, Args&&... args)
{
    holder.removeAllChildren();
    return holder.emplaceChild<Content>(std::forward<Args>(args)...);
}
