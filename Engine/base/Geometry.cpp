/*
 * Intersects rectangles and bounds, inverts and chains affine maps without trigonometry, since the
 * axes already hold any turn and scale.
 */
#include "Engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that lie apart would give a negative size, so it stops at 0.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    // A negative component reaches left of or below the mapped origin. A quarter turn of a 4 by 2
    // rectangle at zero has up = (-2, 0), so the box starts at x = -2.
    const Vec2 shift{std::min(0.0f, across.x) + std::min(0.0f, up.x), std::min(0.0f, across.y) + std::min(0.0f, up.y)};
    return {apply(rect.origin) + shift, size};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {{}, {}, {kFar, kFar}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so apply() uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

Transform Transform::operator*(const Transform& inner) const
{
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

} // namespace engine
