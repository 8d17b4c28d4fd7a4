#include "Engine/gfx/Pixels.h"

#include <SDL_surface.h>

#include <algorithm>

namespace engine::pixels {
namespace {

/// Pixels that the passes below take together, which the compiler does side by side.
constexpr int kRun = 16;

/// Stops at the first run that is not all opaque.
bool isOpaqueRow(std::span<const std::uint32_t> row)
{
    constexpr auto kRunLength = std::size_t(kRun);
    std::size_t x = 0;
    for (; x + kRunLength <= row.size(); x += kRunLength) {
        std::uint32_t common = ~0u;
        for (std::size_t i = 0; i < kRunLength; ++i)
            common &= row[x + i];
        if (common >> 24 != 255)
            return false;
    }
    return std::ranges::all_of(row.subspan(x), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

} // namespace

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
        return isOpaqueRow(all.subspan(std::size_t(y) * bitmap.width() + inside.x, inside.width));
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

namespace {

constexpr std::uint32_t kEvenBytes = 0x00ff00ff;

bool hasOurFormat(const SDL_Surface* surface)
{
    return surface &&
           (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
}

/// The part of `part` that lies on the surface.
PixelRect inside(const SDL_Surface* surface, const PixelRect& part)
{
    return part.intersection({0, 0, surface->w, surface->h});
}

std::uint32_t* pixelAt(SDL_Surface* surface, int x, int y)
{
    return static_cast<std::uint32_t*>(surface->pixels) + std::size_t(y) * (surface->pitch / 4) + x;
}

/// Blends `count` pixels, `length` of them when that is not 0, for the compiler to take them all at once. Most of a
/// picture is clear or solid, which such a run, a line of the cache long, skips or copies.
template <int length>
void blendRun(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count)
{
    const int end = length != 0 ? length : count;
    std::uint32_t all = ~0u;
    std::uint32_t any = 0;
    for (int i = 0; i < end; ++i) {
        all &= from[i];
        any |= from[i];
    }
    if (any >> 24 == 0)
        return;
    if (all >> 24 == 255) {
        std::copy(from, from + end, to);
        return;
    }
    // A pixel of no alpha leaves the target, one of full alpha replaces it; between them each channel, the alpha
    // too as if it were full, is the sum of both shares in 256ths, each rounded down.
    const auto share = [](std::uint32_t pair, std::uint32_t alpha) { return ((pair * alpha) >> 8) & kEvenBytes; };
    for (int i = 0; i < end; ++i) {
        const std::uint32_t source = from[i];
        const std::uint32_t old = to[i];
        const std::uint32_t alpha = source >> 24;
        const std::uint32_t mixed =
            (share(source & kEvenBytes, alpha) + share(old & kEvenBytes, 255 - alpha)) |
            (share((source >> 8 & 0xff) | 0x00ff0000, alpha) + share((old >> 8) & kEvenBytes, 255 - alpha)) << 8;
        to[i] = alpha == 0 ? old : alpha == 255 ? source : mixed;
    }
}

} // namespace

bool cover(SDL_Surface* target, const PixelRect& part, Color color)
{
    if (!hasOurFormat(target))
        return false;
    const PixelRect area = inside(target, part);
    if (area.isEmpty() || color.a == 0)
        return true;
    // Each channel becomes its colour's share plus what the rest leaves of it, in 255ths, rounded down. Two channels
    // go side by side in a word, and (t + 1 + t / 256) / 256 is t / 255 for every product of two bytes.
    const std::uint32_t left = 255 - color.a;
    const auto share = [&](std::uint8_t channel) { return std::uint32_t(channel) * color.a / 255; };
    // Without an alpha channel SDL leaves zero in its byte.
    const bool hasAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint32_t ownAlpha = hasAlpha ? color.a : 0;
    const std::uint32_t keep = hasAlpha ? ~0u : 0x00ffffffu;
    const std::uint32_t added = ownAlpha << 24 | share(color.r) << 16 | share(color.g) << 8 | share(color.b);
    const auto part255 = [left](std::uint32_t pair) {
        const std::uint32_t product = pair * left;
        return ((product + 0x00010001 + ((product >> 8) & kEvenBytes)) >> 8) & kEvenBytes;
    };
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint32_t* __restrict pixel = pixelAt(target, area.x, y);
        for (int x = 0; x < area.width; ++x) {
            const std::uint32_t old = pixel[x];
            pixel[x] = ((part255(old & kEvenBytes) | part255((old >> 8) & kEvenBytes) << 8) + added) & keep;
        }
    }
    return true;
}

bool blend(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, int x, int y, const PixelRect& clip)
{
    if (!hasOurFormat(target) || picture.isEmpty() || picture.surface()->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        part.intersection(picture.area()) != part)
        return false;
    const PixelRect area = inside(target, PixelRect{x, y, part.width, part.height}.intersection(clip));
    if (area.isEmpty())
        return true;
    for (int row = area.y; row < area.y + area.height; ++row) {
        const std::uint32_t* __restrict from =
            of(picture).data() + std::size_t(part.y + row - y) * picture.width() + part.x + area.x - x;
        std::uint32_t* __restrict to = pixelAt(target, area.x, row);
        int column = 0;
        for (; column + kRun <= area.width; column += kRun)
            blendRun<kRun>(from + column, to + column, kRun);
        if (column < area.width)
            blendRun<0>(from + column, to + column, area.width - column);
    }
    return true;
}

} // namespace engine::pixels
