#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"
#include "Engine/gfx/Picture.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Blend { Alpha, Add };

/// One entry of the flat draw list: a rectangle under a transform, filled with a picture's part or with colour.
struct DrawItem {
    RefPtr<Picture> picture; ///< Null for a plain fill.
    Rect source;             ///< The part of the picture, in its points, y up.
    Transform place;         ///< Maps the unit square to the screen.
    Color top;
    Color bottom;
    Blend blend = Blend::Alpha;
    std::optional<Rect> clip;
    int globalZ = 0;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

/// Where two lists first differ, for a message; empty when they are equal.
std::string firstDifference(const DrawList& before, const DrawList& after);

/// What nodes draw on, each in its own space. It only records: the renderer submits the finished list.
class Canvas {
public:
    struct State {
        Transform transform;
        Color color;
        std::optional<Rect> clip;
        int globalZ = 0;
    };

    /// `density` is the window's pixels per point.
    explicit Canvas(float density = 1) : m_density(density) {}

    float density() const { return m_density; }

    const State& state() const { return m_state; }
    void restore(const State& state) { m_state = state; }
    /// Steps into a child's space. A global z of 0 keeps the present one.
    void enter(const Transform& transform, Color color, int globalZ);
    void clip(const Rect& rect);

    void fill(const Rect& rect, Color color);
    void gradient(const Rect& rect, Color top, Color bottom);
    /// A negative width or height of `target` mirrors.
    void picture(const RefPtr<Picture>& picture, const Rect& source, const Rect& target, Color color = color::White,
                 Blend blend = Blend::Alpha);

    /// The list in drawing order.
    DrawList finish();

private:
    void add(DrawItem item, const Rect& target);

    float m_density;
    State m_state;
    DrawList m_items;
};

} // namespace engine
