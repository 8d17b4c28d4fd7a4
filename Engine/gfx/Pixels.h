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
/// A rectangle inside `part` where nothing shows through, such as a panel's within its rounded edges; empty when
/// there is none worth having. Not always the largest.
PixelRect opaqueInterior(const Bitmap& bitmap, const PixelRect& part);
void multiply(Bitmap& bitmap, Color color);

/// Lays `color` over a part of `target`, as SDL's blended fill does, and far more quickly. False, having done
/// nothing, for a format other than ARGB8888 and RGB888.
bool cover(SDL_Surface* target, const PixelRect& part, Color color);
/// Blends a part of `picture` onto `target` at (x, y), within `clip`, by the pixels' own alpha, as SDL's blended blit
/// does on this processor, and far more quickly; tinted first, if it is, as `multiply` tints. False, having done
/// nothing, for other formats or a part that is not all inside the picture.
bool blend(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, int x, int y, const PixelRect& clip,
           Color tint = color::White);
/// Adds a part of `picture` onto `target` at (x, y), within `clip`, by its alpha and tint, as SDL's additive blit
/// with the tint as its colour and alpha modulation does, in a fraction of the time. False, having done nothing, as
/// `blend`.
bool add(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, int x, int y, const PixelRect& clip,
         Color tint = color::White);

/// A picture turned about the middle of where it would lie upright.
struct Turn {
    /// Where it would lie upright, as large as the part that is turned.
    PixelRect place;
    /// Clockwise on the output.
    double degrees = 0;
    Color tint = color::White;
    bool isAdded = false;
};

/// Whether `turn` can draw it: not for a quarter turn, which SDL makes by moving whole pixels.
bool canTurn(double degrees);
/// Turns a part of `picture` onto `target` within `clip`, smoothly, and blends it by its alpha and its tint or adds
/// it, as SDL's software renderer does with a texture of those pixels, and in a fraction of the time: it works out
/// only the pixels inside `clip`, in one pass. False, having done nothing, where SDL would draw otherwise, for other
/// formats, or for a part that is not all inside the picture or not of the size of the place.
bool turn(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, const Turn& turn, const PixelRect& clip);

} // namespace engine::pixels
