#include "Engine/gfx/Pixels.h"

#include <SDL_surface.h>

namespace engine::pixels {

std::span<std::uint32_t> of(const Bitmap& bitmap)
{
    if (bitmap.isEmpty())
        return {};
    // Rows of four-byte pixels have no padding between them.
    return {static_cast<std::uint32_t*>(bitmap.surface()->pixels), std::size_t(bitmap.width()) * bitmap.height()};
}

bool areOpaque(const Bitmap& bitmap)
{
    return areOpaque(bitmap, bitmap.area());
}

bool areOpaque(const Bitmap& bitmap, const PixelRect& part)
{
    const PixelRect inside = part.intersection(bitmap.area());
    if (inside.isEmpty())
        return false;
    const std::span<const std::uint32_t> all = of(bitmap);
    std::uint32_t common = ~0u;
    for (int row = inside.y; row < inside.y + inside.height; ++row) {
        for (const std::uint32_t pixel : all.subspan(std::size_t(row) * bitmap.width() + inside.x, inside.width))
            common &= pixel;
        if (common >> 24 != 255)
            return false;
    }
    return true;
}

PixelRect opaqueInterior(const Bitmap& bitmap, const PixelRect& part)
{
    PixelRect inside = part.intersection(bitmap.area());
    if (inside.isEmpty())
        return {};
    const std::span<const std::uint32_t> all = of(bitmap);
    const auto isOpaque = [&](int x, int y) { return all[std::size_t(y) * bitmap.width() + x] >> 24 == 255; };
    const auto rowIsOpaque = [&](int y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x) {
            if (!isOpaque(x, y))
                return false;
        }
        return true;
    };
    const auto columnIsOpaque = [&](int x) {
        for (int y = inside.y; y < inside.y + inside.height; ++y) {
            if (!isOpaque(x, y))
                return false;
        }
        return true;
    };
    // Edges and corners first, then the longest run of whole rows between them.
    for (bool shrinks = true; shrinks && !inside.isEmpty();) {
        shrinks = false;
        if (!rowIsOpaque(inside.y)) {
            ++inside.y;
            --inside.height;
            shrinks = true;
        }
        if (!inside.isEmpty() && !rowIsOpaque(inside.y + inside.height - 1)) {
            --inside.height;
            shrinks = true;
        }
        if (!inside.isEmpty() && !columnIsOpaque(inside.x)) {
            ++inside.x;
            --inside.width;
            shrinks = true;
        }
        if (!inside.isEmpty() && !columnIsOpaque(inside.x + inside.width - 1)) {
            --inside.width;
            shrinks = true;
        }
    }
    if (inside.isEmpty())
        return {};
    PixelRect best{inside.x, inside.y, inside.width, 0};
    for (int top = inside.y, y = inside.y; y <= inside.y + inside.height; ++y) {
        if (y < inside.y + inside.height && rowIsOpaque(y))
            continue;
        if (y - top > best.height)
            best = {inside.x, top, inside.width, y - top};
        top = y + 1;
    }
    return best.isEmpty() ? PixelRect{} : best;
}

void multiply(Bitmap& bitmap, Color color)
{
    for (std::uint32_t& pixel : of(bitmap)) {
        // Products of 16 bits are the ones that every processor can do side by side.
        const auto channel = [pixel](int shift, std::uint16_t factor) {
            const auto product = std::uint16_t(std::uint8_t(pixel >> shift) * std::uint16_t(factor + 1));
            return std::uint32_t(product >> 8) << shift;
        };
        pixel = channel(24, color.a) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
    }
}

} // namespace engine::pixels
