#include "Engine/gfx/Pixels.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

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
constexpr int kRun = 16;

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
constexpr std::uint64_t kLanes = 0x000000ff000000ff;

/// Two channels of a pixel, those at bits 0 and 16, each in a lane of 32 bits.
inline std::uint64_t spread(std::uint32_t pixel)
{
    return (pixel & 0xff) | std::uint64_t(pixel & 0xff0000) << 16;
}

/// A pixel from the lanes of two words that `spread` made of it and of it shifted by 8.
inline std::uint32_t pack(std::uint64_t low, std::uint64_t high)
{
    return std::uint32_t(low | low >> 16 | high << 8 | high >> 8);
}

/// From `from` to `to` by `way` 65536ths, rounded down, in both lanes at once.
inline std::uint64_t along(std::uint64_t from, std::uint64_t to, std::uint64_t way)
{
    return ((from * (kOne - way) + to * way) >> 16) & kLanes;
}

/// Rows of a part of a picture, each pixel's channels spread into two words of two lanes each, as `between` mixes
/// them: spread once, read four times.
struct Lanes {
    std::vector<std::uint64_t> even;
    std::vector<std::uint64_t> odd;
    int width = 0;

    void fill(const std::uint32_t* origin, int stride, int rowWidth, int rows)
    {
        width = rowWidth;
        even.resize(std::size_t(rows) * rowWidth);
        odd.resize(even.size());
        for (int row = 0; row < rows; ++row) {
            const std::uint32_t* from = origin + std::size_t(row) * stride;
            const std::size_t start = std::size_t(row) * rowWidth;
            for (int x = 0; x < rowWidth; ++x) {
                even[start + x] = spread(from[x]);
                odd[start + x] = spread(from[x] >> 8);
            }
        }
    }

    /// The four pixels around a point, mixed by how near it lies to each: across each row first, rounded down, then
    /// down between the rows.
    std::uint32_t between(std::size_t topLeft, std::uint64_t across, std::uint64_t down) const
    {
        const auto mix = [&](const std::vector<std::uint64_t>& lanes) {
            const std::uint64_t* at = lanes.data() + topLeft;
            return along(along(at[0], at[1], across), along(at[width], at[width + 1], across), down);
        };
        return pack(mix(even), mix(odd));
    }
};

/// Tints pixels and blends or adds them, as SDL's blit with a colour or alpha modulation does: every product is in
/// 255ths, rounded down. The tint's products come from tables, and the alpha's are taken two channels at a time.
class Tinter {
public:
    Tinter(Color tint, bool isAdded, bool hasAlpha) : m_isAdded(isAdded), m_hasAlpha(hasAlpha)
    {
        for (int value = 0; value < 256; ++value) {
            m_blue[value] = std::uint8_t(in255ths(value * tint.b));
            m_green[value] = std::uint8_t(in255ths(value * tint.g));
            m_red[value] = std::uint8_t(in255ths(value * tint.r));
            m_alpha[value] = std::uint8_t(in255ths(value * tint.a));
        }
    }

    std::uint32_t operator()(std::uint32_t source, std::uint32_t old) const
    {
        const std::uint64_t alpha = m_alpha[source >> 24];
        // The tinted colour by its alpha, and what it leaves of the target: blue and red in one word, green in the
        // other, where the target's alpha goes too.
        const std::uint64_t low =
            lanesIn255ths(spread(m_blue[source & 0xff] | m_red[source >> 16 & 0xff] << 16) * alpha);
        const std::uint64_t green = in255ths(int(m_green[source >> 8 & 0xff] * alpha));
        const std::uint64_t under = spread(old);
        const std::uint64_t underHigh = spread(old >> 8);
        if (m_isAdded) {
            const std::uint64_t sumLow = saturated(low + under);
            const std::uint64_t sumHigh = saturated(green + (underHigh & 0xff)) | (underHigh & ~std::uint64_t(0xff));
            return pack(sumLow, m_hasAlpha ? sumHigh : sumHigh & 0xff);
        }
        const std::uint64_t left = 255 - alpha;
        const std::uint64_t mixLow = low + lanesIn255ths(under * left);
        const std::uint64_t mixHigh = (green | alpha << 32) + lanesIn255ths(underHigh * left);
        return pack(mixLow, m_hasAlpha ? mixHigh : mixHigh & 0xff);
    }

private:
    /// Each lane's product of two bytes in 255ths, rounded down.
    static std::uint64_t lanesIn255ths(std::uint64_t products)
    {
        return ((products + 0x0000000100000001 + ((products >> 8) & 0x000000ff000000ff)) >> 8) & kLanes;
    }

    /// Each lane at most 255.
    static std::uint64_t saturated(std::uint64_t sums)
    {
        const std::uint64_t over = (sums >> 8) & 0x0000000100000001;
        return (sums | over * 0xff) & kLanes;
    }

    std::uint8_t m_blue[256];
    std::uint8_t m_green[256];
    std::uint8_t m_red[256];
    std::uint8_t m_alpha[256];
    bool m_isAdded;
    bool m_hasAlpha;
};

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

bool blend(const Bitmap& picture, const PixelRect& part, SDL_Surface* target, int x, int y, const PixelRect& clip,
           Color tint)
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
        if (tint != color::White) {
            for (; column < area.width; column += kRun)
                blendTintedRun(from + column, to + column, std::min(kRun, area.width - column), tint);
            continue;
        }
        for (; column + kRun <= area.width; column += kRun)
            blendRun<kRun>(from + column, to + column, kRun);
        if (column < area.width)
            blendRun<0>(from + column, to + column, area.width - column);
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
    if (area.isEmpty())
        return true;
    const bool isPlain = turn.tint == color::White && !turn.isAdded;
    const bool hasAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    std::optional<Tinter> tinter;
    if (!isPlain)
        tinter.emplace(turn.tint, turn.isAdded, hasAlpha);
    // Only the rows that the area shows are spread, from the least to the greatest that its corners show.
    const auto rowAt = [&](int x, int y) {
        return int((startY - (x - left) * stepDown + (y - top) * stepAcross) >> 16);
    };
    const int right = area.x + area.width - 1;
    const int bottom = area.y + area.height - 1;
    const int firstRow =
        std::clamp(std::min({rowAt(area.x, area.y), rowAt(right, area.y), rowAt(area.x, bottom), rowAt(right, bottom)}),
                   0, height - 1);
    const int lastRow = std::clamp(
        std::max({rowAt(area.x, area.y), rowAt(right, area.y), rowAt(area.x, bottom), rowAt(right, bottom)}) + 1, 0,
        height - 1);
    thread_local Lanes lanes;
    const int stride = picture.width();
    const std::uint32_t* origin = of(picture).data() + std::size_t(part.y) * stride + part.x;
    lanes.fill(origin + std::size_t(firstRow) * stride, stride, width, lastRow - firstRow + 1);
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::int64_t pointX = startX + (area.x - left) * stepAcross + (y - top) * stepDown;
        std::int64_t pointY = startY - (area.x - left) * stepDown + (y - top) * stepAcross;
        std::uint32_t* to = pixelAt(target, area.x, y);
        for (int x = 0; x < area.width; ++x, pointX += stepAcross, pointY -= stepDown) {
            // The last row and column have no neighbours to mix with, and are left out.
            const auto column = int(pointX >> 16);
            const auto row = int(pointY >> 16);
            if (column < 0 || row < 0 || column >= width - 1 || row >= height - 1)
                continue;
            // Around a clear point, such as most of a glow's, every way of mixing leaves the target as it was.
            const std::uint32_t* corner = origin + std::size_t(row) * stride + column;
            if (((corner[0] | corner[1] | corner[stride] | corner[stride + 1]) >> 24) == 0)
                continue;
            const std::uint32_t source =
                lanes.between(std::size_t(row - firstRow) * width + column, std::uint64_t(pointX & (kOne - 1)),
                              std::uint64_t(pointY & (kOne - 1)));
            to[x] = isPlain ? mixed(source, to[x]) : (*tinter)(source, to[x]);
        }
    }
    return true;
}

} // namespace engine::pixels
