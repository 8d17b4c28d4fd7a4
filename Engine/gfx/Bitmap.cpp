#include "Engine/gfx/Bitmap.h"

#include "Engine/base/LateLibrary.h"
#include "Engine/gfx/Pixels.h"

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// ARGB8888 is packed in a 32-bit word, whose bytes lie the other way round on most machines.
constexpr png_uint_32 kPngFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
/// Other formats are rare, so their library and its codecs load when the first such picture comes.
constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

SDL_Surface* decodeOtherFormat(std::string_view bytes)
{
    static const auto load = [] {
        decltype(&IMG_Load_RW) call = nullptr;
        LateLibrary(kImageLibrary).find(call, "IMG_Load_RW");
        return call;
    }();
    return load ? load(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE) : nullptr;
}

/// Large pixels are mapped by themselves, so that their memory goes back to the system with them rather than leave
/// a hole that only a picture as large could fill.
constexpr std::size_t kMappedBytes = 1 << 20;

enum class Sharing { Private, WithChildren };

/// Null when there is no memory for it.
SDL_Surface* mappedSurface(int width, int height, Sharing sharing = Sharing::Private)
{
    const std::size_t bytes = std::size_t(width) * height * sizeof(std::uint32_t);
    const int flags = sharing == Sharing::Private ? MAP_PRIVATE | MAP_POPULATE : MAP_SHARED;
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED)
        return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, int(width * sizeof(std::uint32_t)), kFormat);
    if (!surface)
        munmap(pixels, bytes);
    return surface;
}

/// Its `opaque` is null unless the bytes begin with a PNG's header.
png_image pngHeader(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    return image;
}

/// Into the surface's pixels; frees the image either way.
bool finishPng(png_image& image, SDL_Surface* surface)
{
    image.format = kPngFormat;
    if (surface && png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr))
        return true;
    png_image_free(&image);
    return false;
}

/// Whether every row of the part is of one colour, as in the gradients that panels are cut from.
bool hasEvenRows(const Bitmap& bitmap, const PixelRect& part)
{
    const std::span<const std::uint32_t> all = pixels::of(bitmap);
    for (int row = part.y; row < part.y + part.height; ++row) {
        const std::span<const std::uint32_t> line = all.subspan(std::size_t(row) * bitmap.width() + part.x, part.width);
        if (std::ranges::count(line, line.front()) != part.width)
            return false;
    }
    return true;
}

/// SDL's linear stretch of `part` to all of `to`. Rows of one colour stay so, whatever the width, so those are
/// stretched as a column and spread across, which gives the same pixels in a fraction of the time.
bool stretch(const Bitmap& from, const PixelRect& part, Bitmap& to)
{
    SDL_Rect source{part.x, part.y, part.width, part.height};
    if (to.width() == 1 || !hasEvenRows(from, part))
        return SDL_SoftStretchLinear(from.surface(), &source, to.surface(), nullptr) == 0;
    source.w = std::min(part.width, 2);
    Bitmap column(1, to.height());
    if (column.isEmpty() || SDL_SoftStretchLinear(from.surface(), &source, column.surface(), nullptr) != 0)
        return false;
    const std::span<std::uint32_t> rows = pixels::of(to);
    const std::span<const std::uint32_t> colours = pixels::of(column);
    for (int row = 0; row < to.height(); ++row)
        std::fill_n(rows.begin() + std::ptrdiff_t(row) * to.width(), to.width(), colours[row]);
    return true;
}

} // namespace

void Bitmap::FreeSurface::operator()(SDL_Surface* surface) const
{
    // Only those that are mapped come with their own pixels.
    const bool isMapped = (surface->flags & SDL_PREALLOC) != 0;
    void* pixels = surface->pixels;
    const std::size_t bytes = std::size_t(surface->pitch) * surface->h;
    SDL_FreeSurface(surface);
    if (isMapped)
        munmap(pixels, bytes);
}

Bitmap::Bitmap(int width, int height, Color fill)
{
    if (width <= 0 || height <= 0)
        return;
    const bool isLarge = std::size_t(width) * height * sizeof(std::uint32_t) >= kMappedBytes;
    m_surface.reset(isLarge ? mappedSurface(width, height)
                            : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
    if (m_surface && fill != color::Clear)
        SDL_FillRect(surface(), nullptr, pixels::pack(fill));
}

Bitmap Bitmap::decode(std::string_view bytes)
{
    // A PNG goes straight into the pixels in their final form, without a decoded copy to convert.
    if (png_image image = pngHeader(bytes); image.opaque) {
        Bitmap result(int(image.width), int(image.height));
        return finishPng(image, result.surface()) ? std::move(result) : Bitmap();
    }
    const std::unique_ptr<SDL_Surface, FreeSurface> decoded(decodeOtherFormat(bytes));
    Bitmap result;
    if (decoded)
        result.m_surface.reset(SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0));
    return result;
}

Bitmap Bitmap::sharedForPng(std::string_view bytes)
{
    png_image image = pngHeader(bytes);
    Bitmap result;
    if (image.opaque)
        result.m_surface.reset(mappedSurface(int(image.width), int(image.height), Sharing::WithChildren));
    png_image_free(&image);
    return result;
}

bool Bitmap::readPng(std::string_view bytes)
{
    png_image image = pngHeader(bytes);
    const bool fits = image.opaque && int(image.width) == width() && int(image.height) == height();
    return fits ? finishPng(image, surface()) : (png_image_free(&image), false);
}

int Bitmap::width() const
{
    return m_surface ? m_surface->w : 0;
}

int Bitmap::height() const
{
    return m_surface ? m_surface->h : 0;
}

std::size_t Bitmap::byteCount() const
{
    return sizeof(std::uint32_t) * width() * height();
}

std::uint32_t* Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return nullptr;
    return static_cast<std::uint32_t*>(m_surface->pixels) + y * (m_surface->pitch / sizeof(std::uint32_t)) + x;
}

Color Bitmap::at(int x, int y) const
{
    const std::uint32_t* value = pixel(x, y);
    return value ? Color::hex(*value).withAlpha(*value >> 24) : color::Clear;
}

void Bitmap::set(int x, int y, Color color)
{
    if (std::uint32_t* value = pixel(x, y))
        *value = pixels::pack(color);
}

Bitmap Bitmap::scaled(const PixelRect& part, int width, int height) const
{
    const PixelRect inside = part.intersection(area());
    if (inside.isEmpty() || width <= 0 || height <= 0)
        return {};
    if (inside.width == width && inside.height == height) {
        // A part as large as it is: filtering would only give back the same pixels, far more slowly.
        Bitmap copy(width, height);
        for (int row = 0; !copy.isEmpty() && row < height; ++row)
            std::memcpy(copy.pixel(0, row), pixel(inside.x, inside.y + row), sizeof(std::uint32_t) * width);
        return copy;
    }

    // Linear filtering skips pixels when it shrinks to less than half, so that takes several steps.
    Bitmap step(std::max(width, (inside.width + 1) / 2), std::max(height, (inside.height + 1) / 2));
    if (step.isEmpty() || !stretch(*this, inside, step))
        return {};
    if (step.width() == width && step.height() == height)
        return step;
    return step.scaled(step.area(), width, height);
}

Bitmap Bitmap::filtered(const ColorMatrix& matrix) const
{
    Bitmap result(width(), height());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Color in = at(x, y);
            const auto channel = [&](int row) {
                const float* weight = &matrix[row * 4];
                const float value = weight[0] * in.r + weight[1] * in.g + weight[2] * in.b + weight[3] * in.a;
                return std::uint8_t(std::clamp(value + 0.5f, 0.f, 255.f));
            };
            result.set(x, y, {channel(0), channel(1), channel(2), channel(3)});
        }
    }
    return result;
}

void Bitmap::punch(const Bitmap& shape, int x, int y)
{
    const PixelRect hole = area().intersection({x, y, shape.width(), shape.height()});
    for (int row = hole.y; row < hole.y + hole.height; ++row) {
        for (int column = hole.x; column < hole.x + hole.width; ++column) {
            const std::uint8_t kept = 255 - shape.at(column - x, row - y).a;
            set(column, row, at(column, row) * color::White.withAlpha(kept));
        }
    }
}

bool Bitmap::savePng(const std::string& path) const
{
    if (!m_surface)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width());
    image.height = png_uint_32(height());
    image.format = kPngFormat;
    return png_image_write_to_file(&image, path.c_str(), 0, m_surface->pixels, m_surface->pitch, nullptr) != 0;
}

} // namespace engine
