/*
 * Records fills and pictures as a flat list of items in screen space. Nested transforms, tints,
 * clips and z values gather in one current state, which a caller can save with `state()` and put
 * back with `restore()`. Every recording call ends in `add`, which writes that state into the
 * item, so later changes of state do not reach it.
 */
#include "Engine/gfx/Canvas.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::string firstDifference(const DrawList& before, const DrawList& after)
{
    // The search stops at the end of the shorter list. If a third item was dropped, the message
    // reads "item 2 of 2 was ..., is nothing", with the index counted from 0.
    const auto [was, is] = std::ranges::mismatch(before, after);
    if (was == before.end() && is == after.end())
        return {};
    const auto describe = [](const DrawList& list, DrawList::const_iterator item) {
        if (item == list.end())
            return std::string("nothing");
        const Vec2 at = item->place.apply({});
        return fmt::format("{} at ({:.1f}, {:.1f}), {:.1f} x {:.1f}",
                           !item->picture                  ? std::string("a fill")
                           : item->picture->name().empty() ? std::string("a made picture")
                                                           : item->picture->name(),
                           at.x, at.y, item->place.xAxis.length(), item->place.yAxis.length());
    };
    return fmt::format("item {} of {} was {}, is {}", was - before.begin(), after.size(), describe(before, was),
                       describe(after, is));
}

void Canvas::enter(const Transform& transform, Color color, int globalZ)
{
    // The right-hand transform applies first: child space to parent space, then on to the screen.
    m_state.transform = m_state.transform * transform;
    m_state.color = m_state.color * color;
    if (globalZ != 0)
        m_state.globalZ = globalZ;
}

void Canvas::clip(const Rect& rect)
{
    // A clip is an upright rectangle on the screen, so a rotated `rect` clips to its bounds.
    // Nested clips can only narrow it.
    const Rect onScreen = m_state.transform.bounds(rect);
    m_state.clip = m_state.clip ? m_state.clip->intersection(onScreen) : onScreen;
}

void Canvas::fill(const Rect& rect, Color color)
{
    gradient(rect, color, color);
}

void Canvas::gradient(const Rect& rect, Color top, Color bottom)
{
    add({.top = top, .bottom = bottom}, rect);
}

void Canvas::picture(const RefPtr<Picture>& picture, const Rect& source, const Rect& target, Color color, Blend blend)
{
    if (picture)
        add({.picture = picture, .source = source, .top = color, .bottom = color, .blend = blend}, target);
}

void Canvas::add(DrawItem item, const Rect& target)
{
    item.top = item.top * m_state.color;
    item.bottom = item.bottom * m_state.color;
    // A target at (10, 20) of 30 x 40 takes the unit square's (0, 0) to (10, 20) and (1, 1) to
    // (40, 60), before the state's transform.
    item.place = m_state.transform * Transform{{target.size.width, 0}, {0, target.size.height}, target.origin};
    item.clip = m_state.clip;
    item.globalZ = m_state.globalZ;

    const Rect covered = item.place.bounds({{}, {1, 1}});
    const Rect visible = item.clip ? covered.intersection(*item.clip) : covered;
    // A gradient with one clear end still shows, so both ends must be clear to drop it.
    if ((item.top.a != 0 || item.bottom.a != 0) && !visible.size.isEmpty())
        m_items.push_back(std::move(item));
}

DrawList Canvas::finish()
{
    // The sort must be stable: items of equal z keep the order in which they were recorded, and so
    // overlap correctly.
    if (!std::ranges::is_sorted(m_items, {}, &DrawItem::globalZ))
        std::ranges::stable_sort(m_items, {}, &DrawItem::globalZ);
    return std::exchange(m_items, {});
}

} // namespace engine
