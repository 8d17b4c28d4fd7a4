#include "Engine/gfx/Pixels.h"

#include <SDL_surface.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <numbers>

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

namespace {

inline std::uint32_t multiplied(std::uint32_t pixel, Color color)
{
    // Products of 16 bits are the ones that every processor can do side by side.
    const auto channel = [pixel](int shift, std::uint16_t factor) {
        const auto product = std::uint16_t(std::uint8_t(pixel >> shift) * std::uint16_t(factor + 1));
        return std::uint32_t(product >> 8) << shift;
    };
    return channel(24, color.a) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
}

} // namespace

void multiply(Bitmap& bitmap, Color color)
{
    for (std::uint32_t& pixel : of(bitmap))
        pixel = multiplied(pixel, color);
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

/// `source` over `old` by the source's alpha, as SDL's blended blit rounds on this processor. A pixel of no alpha
/// leaves the target, one of full alpha replaces it; between them each channel, the alpha too as if it were full, is
/// the sum of both shares in 256ths, each rounded down.
inline std::uint32_t mixed(std::uint32_t source, std::uint32_t old)
{
    const auto share = [](std::uint32_t pair, std::uint32_t alpha) { return ((pair * alpha) >> 8) & kEvenBytes; };
    const std::uint32_t alpha = source >> 24;
    const std::uint32_t mix =
        (share(source & kEvenBytes, alpha) + share(old & kEvenBytes, 255 - alpha)) |
        (share((source >> 8 & 0xff) | 0x00ff0000, alpha) + share((old >> 8) & kEvenBytes, 255 - alpha)) << 8;
    return alpha == 0 ? old : alpha == 255 ? source : mix;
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
    for (int i = 0; i < end; ++i)
        to[i] = mixed(from[i], to[i]);
}

/// Like `blendRun`, for a picture tinted as `multiply` tints.
void blendTintedRun(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count, Color tint)
{
    std::uint32_t any = 0;
    for (int i = 0; i < count; ++i)
        any |= from[i];
    if (any >> 24 == 0)
        return;
    for (int i = 0; i < count; ++i)
        to[i] = mixed(multiplied(from[i], tint), to[i]);
}

/// A product of two bytes in 255ths, rounded down.
inline int in255ths(int product)
{
    return (product + 1 + (product >> 8)) >> 8;
}

constexpr int kOne = 1 << 16;

/// How a turned picture is laid on the output.
struct Laying {
    /// Each value of blue, green, red and alpha times the tint's, in 255ths, rounded down; in words, so that a
    /// processor that gathers reads them side by side.
    std::uint32_t tinted[4][256];
    bool isAdded;
    bool hasAlpha;
};

/// A turned pixel over `old`, tinted and blended or added as SDL's blit with a colour or alpha modulation does.
inline std::uint32_t laid(std::uint32_t source, std::uint32_t old, const Laying& laying)
{
    const std::uint32_t alpha = laying.tinted[3][source >> 24];
    const std::uint32_t left = 255 - alpha;
    std::uint32_t result = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const std::uint32_t own = in255ths(int(laying.tinted[channel][source >> 8 * channel & 0xff] * alpha));
        const std::uint32_t under = old >> 8 * channel & 0xff;
        const std::uint32_t sum = laying.isAdded ? std::min(255u, own + under) : own + in255ths(int(left * under));
        result |= sum << 8 * channel;
    }
    const std::uint32_t under = old >> 24;
    const std::uint32_t ownAlpha = laying.isAdded ? under : alpha + in255ths(int(left * under));
    return result | (laying.hasAlpha ? ownAlpha << 24 : 0);
}

/// One channel of the point between four pixels: across each row first, rounded down, then down between the rows.
inline std::uint32_t betweenIn(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                               std::uint32_t bottomRight, int shift, std::uint32_t across, std::uint32_t down)
{
    const std::uint32_t upper =
        ((topLeft >> shift & 0xff) * (kOne - across) + (topRight >> shift & 0xff) * across) >> 16;
    const std::uint32_t lower =
        ((bottomLeft >> shift & 0xff) * (kOne - across) + (bottomRight >> shift & 0xff) * across) >> 16;
    return ((upper * (kOne - down) + lower * down) >> 16) << shift;
}

/// Where the pixels of a row of a turned picture come from.
struct TurnedRow {
    const std::uint32_t* origin;
    int stride;
    int width;
    int height;
    /// The point that the row's first pixel shows, in 65536ths of the picture's pixels, and how far the next lies.
    int pointX;
    int pointY;
    int stepAcross;
    int stepDown;
};

/// Works out a row of a turned picture from `row`, and hands each pixel that lies on the picture to `lay` with the
/// target's. Every pixel is worked out the same way, without a branch, and a point outside the picture reads the
/// picture's first pixels, so that a processor that gathers takes eight at a time.
template <class Lay>
inline void turnRow(const TurnedRow& row, std::uint32_t* __restrict to, int count, const Lay& lay)
{
    const std::uint32_t* __restrict origin = row.origin;
    const int stride = row.stride;
    // The last row and column have no neighbours to mix with, and are left out.
    const auto columns = unsigned(row.width - 1);
    const auto lines = unsigned(row.height - 1);
    const int startX = row.pointX;
    const int startY = row.pointY;
    const int stepAcross = row.stepAcross;
    const int stepDown = row.stepDown;
    for (int x = 0; x < count; ++x) {
        const int pointX = startX + x * stepAcross;
        const int pointY = startY - x * stepDown;
        const bool isInside = unsigned(pointX >> 16) < columns && unsigned(pointY >> 16) < lines;
        const int at = ((pointY >> 16) * stride + (pointX >> 16)) & -int(isInside);
        const std::uint32_t topLeft = origin[at];
        const std::uint32_t topRight = origin[at + 1];
        const std::uint32_t bottomLeft = origin[at + stride];
        const std::uint32_t bottomRight = origin[at + stride + 1];
        const std::uint32_t across = std::uint32_t(pointX) & (kOne - 1);
        const std::uint32_t down = std::uint32_t(pointY) & (kOne - 1);
        const std::uint32_t source = betweenIn(topLeft, topRight, bottomLeft, bottomRight, 0, across, down) |
                                     betweenIn(topLeft, topRight, bottomLeft, bottomRight, 8, across, down) |
                                     betweenIn(topLeft, topRight, bottomLeft, bottomRight, 16, across, down) |
                                     betweenIn(topLeft, topRight, bottomLeft, bottomRight, 24, across, down);
        const std::uint32_t old = to[x];
        const std::uint32_t result = lay(source, old);
        to[x] = isInside ? result : old;
    }
}

/// Eight lanes of 32 bits, on a processor with AVX2.
namespace wide {

#define MIRAVO_WIDE __attribute__((target("avx2"))) inline

MIRAVO_WIDE __m256i multiplied(__m256i a, __m256i b)
{
    return _mm256_mullo_epi32(a, b);
}

MIRAVO_WIDE __m256i byteAt(__m256i pixels, int shift)
{
    return _mm256_and_si256(_mm256_srli_epi32(pixels, shift), _mm256_set1_epi32(0xff));
}

/// Products of two bytes in 255ths, rounded down, as `in255ths`.
MIRAVO_WIDE __m256i in255ths(__m256i products)
{
    return _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_add_epi32(products, _mm256_set1_epi32(1)), _mm256_srli_epi32(products, 8)), 8);
}

/// Whether each lane is below `limit`, unsigned: compared signed, moved by half their range.
MIRAVO_WIDE __m256i below(__m256i value, int limit)
{
    const __m256i half = _mm256_set1_epi32(std::int32_t(0x80000000u));
    return _mm256_cmpgt_epi32(_mm256_xor_si256(_mm256_set1_epi32(limit), half), _mm256_xor_si256(value, half));
}

/// Two channels, at bits 0 and 16, by a factor, in 256ths, rounded down.
MIRAVO_WIDE __m256i share(__m256i pair, __m256i by)
{
    return _mm256_and_si256(_mm256_srli_epi32(multiplied(pair, by), 8), _mm256_set1_epi32(int(kEvenBytes)));
}

/// Eight pixels of a turned picture, as `turnRow` works them out, and whether each lies on the picture.
MIRAVO_WIDE __m256i turnedAt(const TurnedRow& row, int x, __m256i& isInside)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i ordinal = _mm256_add_epi32(_mm256_set1_epi32(x), lanes);
    const __m256i pointX =
        _mm256_add_epi32(_mm256_set1_epi32(row.pointX), multiplied(ordinal, _mm256_set1_epi32(row.stepAcross)));
    const __m256i pointY =
        _mm256_sub_epi32(_mm256_set1_epi32(row.pointY), multiplied(ordinal, _mm256_set1_epi32(row.stepDown)));
    const __m256i column = _mm256_srai_epi32(pointX, 16);
    const __m256i line = _mm256_srai_epi32(pointY, 16);
    isInside = _mm256_and_si256(below(column, row.width - 1), below(line, row.height - 1));
    const __m256i at =
        _mm256_and_si256(_mm256_add_epi32(multiplied(line, _mm256_set1_epi32(row.stride)), column), isInside);
    const auto* origin = reinterpret_cast<const int*>(row.origin);
    const __m256i topLeft = _mm256_i32gather_epi32(origin, at, 4);
    const __m256i topRight = _mm256_i32gather_epi32(origin + 1, at, 4);
    const __m256i bottomLeft = _mm256_i32gather_epi32(origin + row.stride, at, 4);
    const __m256i bottomRight = _mm256_i32gather_epi32(origin + row.stride + 1, at, 4);
    const __m256i fraction = _mm256_set1_epi32(kOne - 1);
    const __m256i across = _mm256_and_si256(pointX, fraction);
    const __m256i down = _mm256_and_si256(pointY, fraction);
    const __m256i one = _mm256_set1_epi32(kOne);
    const __m256i rest = _mm256_sub_epi32(one, across);
    const __m256i restDown = _mm256_sub_epi32(one, down);
    __m256i result = _mm256_setzero_si256();
    for (int shift = 0; shift < 32; shift += 8) {
        const __m256i upper = _mm256_srli_epi32(
            _mm256_add_epi32(multiplied(byteAt(topLeft, shift), rest), multiplied(byteAt(topRight, shift), across)),
            16);
        const __m256i lower = _mm256_srli_epi32(_mm256_add_epi32(multiplied(byteAt(bottomLeft, shift), rest),
                                                                 multiplied(byteAt(bottomRight, shift), across)),
                                                16);
        const __m256i mix =
            _mm256_srli_epi32(_mm256_add_epi32(multiplied(upper, restDown), multiplied(lower, down)), 16);
        result = _mm256_or_si256(result, _mm256_slli_epi32(mix, shift));
    }
    return result;
}

/// `mixed` of eight pixels.
MIRAVO_WIDE __m256i mixed(__m256i source, __m256i old)
{
    const __m256i even = _mm256_set1_epi32(int(kEvenBytes));
    const __m256i alpha = _mm256_srli_epi32(source, 24);
    const __m256i left = _mm256_sub_epi32(_mm256_set1_epi32(255), alpha);
    const __m256i low =
        _mm256_add_epi32(share(_mm256_and_si256(source, even), alpha), share(_mm256_and_si256(old, even), left));
    const __m256i high =
        _mm256_add_epi32(share(_mm256_or_si256(byteAt(source, 8), _mm256_set1_epi32(0x00ff0000)), alpha),
                         share(_mm256_and_si256(_mm256_srli_epi32(old, 8), even), left));
    const __m256i mix = _mm256_or_si256(low, _mm256_slli_epi32(high, 8));
    const __m256i isClear = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
    const __m256i isSolid = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255));
    return _mm256_blendv_epi8(_mm256_blendv_epi8(mix, source, isSolid), old, isClear);
}

/// `laid` of eight pixels.
MIRAVO_WIDE __m256i laid(__m256i source, __m256i old, const Laying& laying)
{
    const auto* tables = reinterpret_cast<const int*>(laying.tinted);
    constexpr int kTable = 256;
    const __m256i alpha = _mm256_i32gather_epi32(tables + 3 * kTable, _mm256_srli_epi32(source, 24), 4);
    const __m256i left = _mm256_sub_epi32(_mm256_set1_epi32(255), alpha);
    __m256i result = _mm256_setzero_si256();
    for (int channel = 0; channel < 3; ++channel) {
        const __m256i own = in255ths(
            multiplied(_mm256_i32gather_epi32(tables + channel * kTable, byteAt(source, 8 * channel), 4), alpha));
        const __m256i under = byteAt(old, 8 * channel);
        const __m256i sum = laying.isAdded ? _mm256_min_epi32(_mm256_add_epi32(own, under), _mm256_set1_epi32(255))
                                           : _mm256_add_epi32(own, in255ths(multiplied(left, under)));
        result = _mm256_or_si256(result, _mm256_slli_epi32(sum, 8 * channel));
    }
    if (!laying.hasAlpha)
        return result;
    const __m256i under = _mm256_srli_epi32(old, 24);
    const __m256i ownAlpha = laying.isAdded ? under : _mm256_add_epi32(alpha, in255ths(multiplied(left, under)));
    return _mm256_or_si256(result, _mm256_slli_epi32(ownAlpha, 24));
}

struct Mixed {
    __attribute__((target("avx2"))) __m256i operator()(__m256i source, __m256i old) const { return mixed(source, old); }
};

struct Laid {
    const Laying& laying;

    __attribute__((target("avx2"))) __m256i operator()(__m256i source, __m256i old) const
    {
        return laid(source, old, laying);
    }
};

/// `turnRow`, eight pixels at a time; the last few go one by one to `layOne`.
template <class Lay, class LayOne>
__attribute__((target("avx2"))) void turnRow(const TurnedRow& row, std::uint32_t* to, int count, const Lay& lay,
                                             const LayOne& layOne)
{
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        __m256i isInside;
        const __m256i source = turnedAt(row, x, isInside);
        auto* at = reinterpret_cast<__m256i*>(to + x);
        const __m256i old = _mm256_loadu_si256(at);
        _mm256_storeu_si256(at, _mm256_blendv_epi8(old, lay(source, old), isInside));
    }
    TurnedRow rest = row;
    rest.pointX += x * row.stepAcross;
    rest.pointY -= x * row.stepDown;
    engine::pixels::turnRow(rest, to + x, count - x, layOne);
}

__attribute__((target("avx2"))) void blendRow(const TurnedRow& row, std::uint32_t* to, int count)
{
    turnRow(row, to, count, Mixed{}, engine::pixels::mixed);
}

__attribute__((target("avx2"))) void layRow(const TurnedRow& row, const Laying& laying, std::uint32_t* to, int count)
{
    turnRow(row, to, count, Laid{laying},
            [&laying](std::uint32_t source, std::uint32_t old) { return engine::pixels::laid(source, old, laying); });
}

/// `addRow`, eight pixels at a time, passing over those that are clear.
__attribute__((target("avx2"))) void addRow(const std::uint32_t* from, std::uint32_t* to, const Laying& laying,
                                            int count)
{
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        if (_mm256_testz_si256(source, _mm256_set1_epi32(std::int32_t(0xff000000u))))
            continue;
        auto* at = reinterpret_cast<__m256i*>(to + x);
        _mm256_storeu_si256(at, laid(source, _mm256_loadu_si256(at), laying));
    }
    for (; x < count; ++x)
        to[x] = engine::pixels::laid(from[x], to[x], laying);
}

#undef MIRAVO_WIDE

} // namespace wide

/// Whether this processor has AVX2.
bool hasWideLanes()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

void blendTurnedRow(const TurnedRow& row, std::uint32_t* to, int count)
{
    if (hasWideLanes())
        wide::blendRow(row, to, count);
    else
        turnRow(row, to, count, mixed);
}

Laying layingOf(Color tint, bool isAdded, const SDL_Surface* target)
{
    Laying laying{};
    laying.isAdded = isAdded;
    laying.hasAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint8_t factors[] = {tint.b, tint.g, tint.r, tint.a};
    for (int channel = 0; channel < 4; ++channel) {
        for (int value = 0; value < 256; ++value)
            laying.tinted[channel][value] = std::uint32_t(in255ths(value * factors[channel]));
    }
    return laying;
}

void layTurnedRow(const TurnedRow& row, const Laying& laying, std::uint32_t* to, int count)
{
    if (hasWideLanes())
        wide::layRow(row, laying, to, count);
    else
        turnRow(row, to, count,
                [&laying](std::uint32_t source, std::uint32_t old) { return laid(source, old, laying); });
}

} // namespace

namespace {

/// What `cover` does to each pixel: its channels in pairs, scaled by `left` in 255ths and rounded down, plus `added`.
struct Covering {
    std::uint32_t left;
    std::uint32_t added;
    std::uint32_t keep;
};

inline void coverRow(std::uint32_t* __restrict pixel, int count, const Covering& covering)
{
    const auto part255 = [left = covering.left](std::uint32_t pair) {
        const std::uint32_t product = pair * left;
        return ((product + 0x00010001 + ((product >> 8) & kEvenBytes)) >> 8) & kEvenBytes;
    };
    for (int x = 0; x < count; ++x) {
        const std::uint32_t old = pixel[x];
        pixel[x] =
            ((part255(old & kEvenBytes) | part255((old >> 8) & kEvenBytes) << 8) + covering.added) & covering.keep;
    }
}

/// The same rows, compiled for AVX2, which takes twice the pixels at once.
__attribute__((target("avx2"), flatten)) void coverRowWide(std::uint32_t* pixel, int count, const Covering& covering)
{
    coverRow(pixel, count, covering);
}

/// A row of `blend`.
inline void blendStraightRow(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count, Color tint)
{
    int column = 0;
    if (tint != color::White) {
        for (; column < count; column += kRun)
            blendTintedRun(from + column, to + column, std::min(kRun, count - column), tint);
        return;
    }
    for (; column + kRun <= count; column += kRun)
        blendRun<kRun>(from + column, to + column, kRun);
    if (column < count)
        blendRun<0>(from + column, to + column, count - column);
}

__attribute__((target("avx2"), flatten)) void blendStraightRowWide(const std::uint32_t* from, std::uint32_t* to,
                                                                   int count, Color tint)
{
    blendStraightRow(from, to, count, tint);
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
    const auto share = [&](std::uint8_t channel) { return std::uint32_t(channel) * color.a / 255; };
    // Without an alpha channel SDL leaves zero in its byte.
    const bool hasAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint32_t ownAlpha = hasAlpha ? color.a : 0;
    const Covering covering{.left = 255u - color.a,
                            .added = ownAlpha << 24 | share(color.r) << 16 | share(color.g) << 8 | share(color.b),
                            .keep = hasAlpha ? ~0u : 0x00ffffffu};
    const auto row = hasWideLanes() ? coverRowWide : coverRow;
    for (int y = area.y; y < area.y + area.height; ++y)
        row(pixelAt(target, area.x, y), area.width, covering);
    return true;
}

bool blend(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, int x, int y, const PixelRect& clip,
           Color tint)
{
    if (!hasOurFormat(target) || picture.isEmpty() || picture.surface()->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        part.intersection(picture.area()) != part)
        return false;
    const PixelRect area = inside(target, PixelRect{x, y, part.width, part.height}.intersection(clip));
    if (area.isEmpty())
        return true;
    const auto blendRow = hasWideLanes() ? blendStraightRowWide : blendStraightRow;
    for (int row = area.y; row < area.y + area.height; ++row) {
        const std::uint32_t* from =
            of(picture).data() + std::size_t(part.y + row - y) * picture.width() + part.x + area.x - x;
        blendRow(from, pixelAt(target, area.x, row), area.width, tint);
    }
    return true;
}

bool add(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, int x, int y, const PixelRect& clip,
         Color tint)
{
    if (!hasOurFormat(target) || picture.isEmpty() || picture.surface()->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        part.intersection(picture.area()) != part)
        return false;
    const PixelRect area = inside(target, PixelRect{x, y, part.width, part.height}.intersection(clip));
    if (area.isEmpty() || tint.a == 0)
        return true;
    const Laying laying = layingOf(tint, true, target);
    for (int row = area.y; row < area.y + area.height; ++row) {
        const std::uint32_t* from =
            of(picture).data() + std::size_t(part.y + row - y) * picture.width() + part.x + area.x - x;
        std::uint32_t* to = pixelAt(target, area.x, row);
        if (hasWideLanes()) {
            wide::addRow(from, to, laying, area.width);
            continue;
        }
        for (int column = 0; column < area.width; ++column)
            to[column] = laid(from[column], to[column], laying);
    }
    return true;
}

bool canTurn(double degrees)
{
    return std::fmod(degrees, 90) != 0;
}

bool turn(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, const Turn& turn, const PixelRect& clip)
{
    const int width = part.width;
    const int height = part.height;
    if (!hasOurFormat(target) || picture.isEmpty() || picture.surface()->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        part.isEmpty() || part.intersection(picture.area()) != part || turn.place.width != width ||
        turn.place.height != height || !canTurn(turn.degrees))
        return false;

    // The turned picture fills a box of even size about the middle of its place, each pixel of which is a point of
    // the picture, in 65536ths of its pixels, found by turning the middle of that pixel back about the middle of the
    // place.
    const double angle = turn.degrees * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double across = cosine * width / 2;
    const double down = cosine * height / 2;
    const double acrossUp = sine * width / 2;
    const double downUp = sine * height / 2;
    const auto reach = [](double a, double b) {
        return std::max(
            1, int(std::ceil(std::max({std::abs(a + b), std::abs(a - b), std::abs(-a + b), std::abs(-a - b)}))));
    };
    const int boxWidth = 2 * reach(across, downUp);
    const int boxHeight = 2 * reach(acrossUp, down);
    const double middleX = turn.place.x + width / 2.0;
    const double middleY = turn.place.y + height / 2.0;
    const int left = int(std::floor(middleX - boxWidth / 2.0 + 0.5));
    const int top = int(std::floor(middleY - boxHeight / 2.0 + 0.5));
    const auto stepAcross = std::int64_t(cosine * kOne);
    const auto stepDown = std::int64_t(sine * kOne);
    const double fromX = left + 0.5 - middleX;
    const double fromY = top + 0.5 - middleY;
    const auto startX =
        std::int64_t(std::floor(double(stepAcross) * fromX + double(stepDown) * fromY + (width / 2.0 - 0.5) * kOne));
    const auto startY =
        std::int64_t(std::floor(-double(stepDown) * fromX + double(stepAcross) * fromY + (height / 2.0 - 0.5) * kOne));

    const PixelRect area = inside(target, PixelRect{left, top, boxWidth, boxHeight}.intersection(clip));
    // A picture of one row or column has no point with four neighbours, and shows nothing.
    if (area.isEmpty() || width < 2 || height < 2)
        return true;
    const bool isPlain = turn.tint == color::White && !turn.isAdded;
    Laying laying{};
    if (!isPlain)
        laying = layingOf(turn.tint, turn.isAdded, target);
    const int stride = picture.width();
    TurnedRow row{of(picture).data() + std::size_t(part.y) * stride + part.x,
                  stride,
                  width,
                  height,
                  0,
                  0,
                  int(stepAcross),
                  int(stepDown)};
    for (int y = area.y; y < area.y + area.height; ++y) {
        row.pointX = int(startX + (area.x - left) * stepAcross + (y - top) * stepDown);
        row.pointY = int(startY - (area.x - left) * stepDown + (y - top) * stepAcross);
        std::uint32_t* to = pixelAt(target, area.x, y);
        if (isPlain)
            blendTurnedRow(row, to, area.width);
        else
            layTurnedRow(row, laying, to, area.width);
    }
    return true;
}

} // namespace engine::pixels
