#pragma once

#include "Engine/gfx/Bitmap.h"

#include <vector>

namespace engine {

/// How much of each pixel a shape covers, from 0 to 255; top row first.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height);
    /// Copies rows that start `pitch` bytes apart.
    Mask(int width, int height, const std::uint8_t* rows, int pitch);

    std::size_t byteCount() const { return m_cover.size(); }

    /// Lays `shape` over this mask with its top-left corner at (x, y); the greater cover wins.
    void stamp(const Mask& shape, int x, int y, float strength = 1);
    /// Averages every `factor` columns into one.
    Mask narrowed(int factor) const;
    /// The shape grown by `radius` pixels all round, with a smooth edge.
    Mask grown(float radius) const;
    /// Paints the shape over `target`, moved by (x, y).
    void paint(Bitmap& target, Color color, int x = 0, int y = 0) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_cover;
};

} // namespace engine
