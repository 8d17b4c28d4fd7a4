#include "Engine/gfx/text/Mask.h"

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
    const PixelRect common = PixelRect{0, 0, m_width, m_height}.intersection({x, y, shape.m_width, shape.m_height});
    if (common.isEmpty())
        return;
    const int weight = int(strength * 256);
    for (int row = common.y; row < common.y + common.height; ++row) {
        const std::uint8_t* from = shape.m_cover.data() + (row - y) * shape.m_width + (common.x - x);
        std::uint8_t* to = m_cover.data() + row * m_width + common.x;
        for (int column = 0; column < common.width; ++column)
            to[column] = std::uint8_t(std::max<int>(to[column], from[column] * weight >> 8));
    }
}

Mask Mask::narrowed(int factor) const
{
    Mask result(m_width / factor, m_height);
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t* from = m_cover.data() + y * m_width;
        for (int x = 0; x < result.m_width; ++x, from += factor)
            result.m_cover[y * result.m_width + x] = std::uint8_t(std::accumulate(from, from + factor, 0) / factor);
    }
    return result;
}

Mask Mask::grown(float radius) const
{
    Mask result(m_width, m_height);
    const int reach = int(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float strength = radius + 1 - std::hypot(float(x), float(y));
            if (strength > 0)
                result.stamp(*this, x, y, std::min(strength, 1.f));
        }
    }
    return result;
}

void Mask::paint(Bitmap& target, Color color, int x, int y) const
{
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            const int alpha = m_cover[row * m_width + column] * color.a / 255;
            if (alpha == 0)
                continue;
            const Color below = target.at(column + x, row + y);
            const int total = alpha + below.a * (255 - alpha) / 255;
            target.set(column + x, row + y, mix(below, color, float(alpha) / total).withAlpha(std::uint8_t(total)));
        }
    }
}

} // namespace engine
