#pragma once

#include "Engine/gfx/Bitmap.h"

#include <span>

struct SDL_Surface;

/// Passes over all pixels of a bitmap, written so that the compiler takes many pixels at a time.
namespace engine::pixels {

inline std::uint32_t pack(Color color)
{
    return std::uint32_t(color.a) << 24 | color.r << 16 | color.g << 8 | color.b;
}

/// Row after row, each pixel packed.
std::span<std::uint32_t> of(const Bitmap& bitmap);

bool areOpaque(const Bitmap& bitmap);
bool areOpaque(const Bitmap& bitmap, const PixelRect& part);
void multiply(Bitmap& bitmap, Color color);
/// A fill of `color` blended over `part`, to the very pixels that SDL's own drawing gives, many times quicker. False,
/// and nothing drawn, for a format other than 32-bit RGB with or without alpha in front.
bool blendFill(SDL_Surface& surface, const PixelRect& part, Color color);

} // namespace engine::pixels
