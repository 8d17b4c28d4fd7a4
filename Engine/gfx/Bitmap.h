#pragma once

#include "Engine/base/Color.h"

#include <algorithm>
#include <array>
#include <compare>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

/// Row-major; multiplies (red, green, blue, alpha).
using ColorMatrix = std::array<float, 16>;

/// The colour a part of the way, 0 to 1, from one to another.
inline Color mix(Color from, Color to, float way)
{
    const auto channel = [way](int first, int second) { return std::uint8_t(first + (second - first) * way + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Whole pixels, from the top-left corner and with y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + width, other.x + other.width) - left,
                std::min(y + height, other.y + other.height) - top};
    }
    bool contains(const PixelRect& other) const { return intersection(other) == other; }

    auto operator<=>(const PixelRect&) const = default;
};

/// Pixels in memory, top row first, with straight alpha. One that could not be made is empty.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = color::Clear);
    /// The format is told from the content.
    static Bitmap decode(std::string_view bytes);
    /// Room for a PNG's pixels, in memory that a child process made after it shares; empty for another format or a
    /// damaged header. `readPng` fills it.
    static Bitmap sharedForPng(std::string_view bytes);
    /// Decodes a PNG into this bitmap of its size, without a call to SDL, so that a child process can do it.
    bool readPng(std::string_view bytes);

    bool isEmpty() const { return !m_surface; }
    int width() const;
    int height() const;
    PixelRect area() const { return {0, 0, width(), height()}; }
    std::size_t byteCount() const;

    /// Clear outside the bitmap.
    Color at(int x, int y) const;
    /// Ignored outside the bitmap.
    void set(int x, int y, Color color);

    /// A part of this bitmap, smoothly scaled.
    Bitmap scaled(const PixelRect& part, int width, int height) const;
    Bitmap filtered(const ColorMatrix& matrix) const;
    /// Takes away as much of this bitmap's alpha as `shape`, with its top-left corner at (x, y), has.
    void punch(const Bitmap& shape, int x, int y);

    bool savePng(const std::string& path) const;

    /// In the format ARGB8888.
    SDL_Surface* surface() const { return m_surface.get(); }

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };

    std::uint32_t* pixel(int x, int y) const;

    std::unique_ptr<SDL_Surface, FreeSurface> m_surface;
};

} // namespace engine
