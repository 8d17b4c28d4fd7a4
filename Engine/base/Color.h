/*
 * An eight-bit RGBA colour, opaque white unless set, that can be built and tinted at compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        // Each cast keeps the low byte, so bits above 0xFFFFFF are ignored and alpha stays 255.
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// Channel by channel, as a tint applies.
    constexpr Color operator*(Color other) const
    {
        // Products are computed as int and round down: 128 * 128 / 255 gives 64, while 255 leaves
        // the other channel unchanged.
        return {std::uint8_t(r * other.r / 255), std::uint8_t(g * other.g / 255), std::uint8_t(b * other.b / 255),
                std::uint8_t(a * other.a / 255)};
    }

    bool operator==(const Color&) const = default;
};

namespace color {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Grey{128, 128, 128};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace color

} // namespace engine
