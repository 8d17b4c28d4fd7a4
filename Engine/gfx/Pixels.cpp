#include "Engine/gfx/Pixels.h"

#include <SDL_surface.h>

#include <algorithm>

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

bool blendFill(SDL_Surface& surface, const PixelRect& part, Color color)
{
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888)
        return false;
    const PixelRect inside = part.intersection({0, 0, surface.w, surface.h});
    if (inside.isEmpty())
        return true;
    // SDL weighs the colour by its alpha and what lies below by the rest, and rounds each product down.
    const std::uint32_t alpha = color.a;
    const std::uint32_t rest = 255 - alpha;
    const std::uint32_t keptAlpha = format == SDL_PIXELFORMAT_ARGB8888 ? 255 : 0;
    const std::uint32_t added = (keptAlpha & alpha) << 24 | (color.r * alpha / 255) << 16 |
                                (color.g * alpha / 255) << 8 | color.b * alpha / 255;
    for (int row = inside.y; row < inside.y + inside.height; ++row) {
        auto* pixels =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + row * surface.pitch);
        for (std::uint32_t& pixel : std::span(pixels + inside.x, std::size_t(inside.width))) {
            const auto channel = [pixel, rest](int shift) { return (pixel >> shift & 255) * rest / 255 << shift; };
            pixel = ((channel(24) & keptAlpha << 24) | channel(16) | channel(8) | channel(0)) + added;
        }
    }
    return true;
}

} // namespace engine::pixels
