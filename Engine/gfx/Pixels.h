#pragma once

#include "Engine/gfx/Bitmap.h"

#include <span>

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
/// A rectangle inside `part` where nothing shows through, such as a panel's within its rounded edges; empty when
/// there is none worth having. Not always the largest.
PixelRect opaqueInterior(const Bitmap& bitmap, const PixelRect& part);
void multiply(Bitmap& bitmap, Color color);

} // namespace engine::pixels
