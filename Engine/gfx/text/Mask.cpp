/*
 * Holds cover values and turns them into coloured pixels. A line of text is stamped together from
 * glyphs, narrowed, grown if it has an outline, and painted on a bitmap. stamp and paint clip to
 * their target, so shapes may lie partly or wholly outside it. narrowed and grown leave the mask
 * as it is and return a new one.
 */
#include "Engine/gfx/text/Mask.h"

#include "Engine/gfx/Pixels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

Mask::Mask(int width, int height) : m_width(width), m_height(height), m_cover(std::size_t(width) * height) {}

Mask::Mask(int width, int height, const std::uint8_t* rows, int pitch) : Mask(width, height)
{
    for (int y = 0; y < height; ++y)
        std::copy_n(rows + y * pitch, width, m_cover.data() + y * width);
}

void Mask::stamp(const Mask& shape, int x, int y, float strength)
{
    // With x at -3 the copy starts at the shape's column 3, which is what common.x - x gives
    // below.
    const PixelRect common = PixelRect{0, 0, m_width, m_height}.intersection({x, y, shape.m_width, shape.m_height});
    if (common.isEmpty())
        return;
    // Strength becomes a fixed-point weight of 256 for 1, so full cover stays 255 and a cover of
    // 200 at 0.5 becomes 100. It must lie between 0 and 1: 255 * 256 still fits in 16 bits.
    const auto weight = std::uint16_t(strength * 256);
    for (int row = common.y; row < common.y + common.height; ++row) {
        const std::uint8_t* from = shape.m_cover.data() + (row - y) * shape.m_width + (common.x - x);
        std::uint8_t* to = m_cover.data() + row * m_width + common.x;
        for (int column = 0, end = common.width; column < end; ++column)
            to[column] = std::max(to[column], std::uint8_t(std::uint16_t(from[column] * weight) >> 8));
    }
}

Mask Mask::narrowed(int factor) const
{
    // Columns left over by the division are dropped: a width of 10 narrowed by 4 gives 2.
    Mask result(m_width / factor, m_height);
    if (factor == 4) {
        // The usual case, in a form that the compiler does many pixels at a time.
        const std::uint8_t* __restrict from = m_cover.data();
        std::uint8_t* __restrict to = result.m_cover.data();
        for (int y = 0; y < m_height; ++y) {
            const std::uint8_t* line = from + std::size_t(y) * m_width;
            for (int x = 0; x < result.m_width; ++x) {
                const std::uint8_t* four = line + 4 * x;
                to[std::size_t(y) * result.m_width + x] = std::uint8_t((four[0] + four[1] + four[2] + four[3]) / 4);
            }
        }
        return result;
    }
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t* from = m_cover.data() + y * m_width;
        for (int x = 0; x < result.m_width; ++x, from += factor)
            result.m_cover[y * result.m_width + x] = std::uint8_t(std::accumulate(from, from + factor, 0) / factor);
    }
    return result;
}

Mask Mask::grown(float radius) const
{
    // The result has the same size, so growth past the edges is cut off and the caller must leave
    // a margin.
    Mask result(m_width, m_height);
    const int reach = int(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Copies within the radius count fully and fade over one more pixel: for a radius of
            // 2, a distance of 2 gives 1, 2.24 gives 0.76 and 3 gives nothing.
            const float strength = radius + 1 - std::hypot(float(x), float(y));
            if (strength > 0)
                result.stamp(*this, x, y, std::min(strength, 1.f));
        }
    }
    return result;
}

void Mask::paint(Bitmap& target, Color color, int x, int y) const
{
    const std::span<std::uint32_t> all = pixels::of(target);
    const int width = target.width();
    const PixelRect common = target.area().intersection({x, y, m_width, m_height});
    for (int row = common.y; row < common.y + common.height; ++row) {
        for (int column = common.x; column < common.x + common.width; ++column) {
            const int alpha = m_cover[(row - y) * m_width + column - x] * color.a / 255;
            if (alpha == 0)
                continue;
            std::uint32_t& pixel = all[row * width + column];
            // The old alpha shows through what the new one leaves: 128 over 128 gives 128 + 63 =
            // 191.
            const int total = alpha + int(pixel >> 24) * (255 - alpha) / 255;
            // The new colour's share is alpha / total, here 128 / 191 or about 0.67. Over a clear
            // pixel total equals alpha, and the colour is taken unmixed.
            const Color mixed = total == alpha ? color : mix(Color::hex(pixel), color, float(alpha) / total);
            pixel = pixels::pack(mixed.withAlpha(std::uint8_t(total)));
        }
    }
}

} // namespace engine
