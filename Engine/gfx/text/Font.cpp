/*
 * Measures characters and rasterises lines of text from one font file. open() fills a shared face
 * with two handles: one stays at a large size for measuring, so that advances scale evenly with
 * the font size, and the other is resized as glyphs are drawn. rasterise centres a line by those
 * advances, takes its glyphs from a cache that is filled on demand, and stamps them on a mask that
 * is too wide until the end. Without a font, measuring falls back to a rough advance and nothing
 * is stamped.
 */
#include "Engine/gfx/text/Font.h"

#include "Engine/base/Immortal.h"
#include "Engine/gfx/LruCache.h"
#include "Engine/gfx/text/Lines.h"
#include "Engine/services/Files.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

namespace engine::font {
namespace {

// In parts of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineBelowMiddle = 0.345f;
constexpr float kBoldStroke = 0.055f;
constexpr float kBoldSpacing = 0.035f;
constexpr float kRoughAdvance = 0.5f;

/// Glyphs are drawn this many times too wide and then narrowed, which places them between pixels.
constexpr int kSubpixels = 4;
/// Glyph sizes are kept in these fractions of a pixel.
constexpr int kSizeSteps = 8;
constexpr int kPointsPerInch = 72;
constexpr int kMeasuringSize = 1024;
constexpr std::size_t kGlyphBudgetBytes = 8 << 20;

using FontHandle = std::shared_ptr<TTF_Font>;

struct Glyph {
    Mask mask;
    /// From the pen to the mask's top-left corner.
    int left = 0;
    // From the baseline, and negative above it, since rows count downwards.
    int top = 0;
};

struct Face {
    FontHandle measuring;
    FontHandle drawing;
    // The size last set on the drawing handle, in steps of 1/kSizeSteps pixel. Zero matches no
    // glyph, as glyphOf asks for at least kSizeSteps, so the first glyph sets it.
    int drawingSize = 0;
    std::unordered_map<char32_t, float> advances;
    LruCache<std::pair<char32_t, int>, Glyph> glyphs;
};

Face& face()
{
    static Immortal<Face> instance;
    return *instance;
}

/// The file is mapped into memory once for both faces: read as a stream, every glyph would cost a dozen system calls.
struct MappedFile {
    void* bytes = MAP_FAILED;
    std::size_t size = 0;

    explicit MappedFile(const std::string& path)
    {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        size = std::size_t(std::max<off_t>(::lseek(descriptor, 0, SEEK_END), 0));
        // An empty file has size 0, which mmap refuses, so it ends up as MAP_FAILED like a file
        // that cannot be opened. The mapping outlives the descriptor.
        bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        ::close(descriptor);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile()
    {
        if (bytes != MAP_FAILED)
            ::munmap(bytes, size);
    }
};

FontHandle openFont(const std::shared_ptr<const MappedFile>& file)
{
    if (file->bytes == MAP_FAILED)
        return {};
    // The font reads from the mapping for as long as it is open, so the deleter holds the file
    // until the font is closed.
    return {TTF_OpenFontRW(SDL_RWFromConstMem(file->bytes, int(file->size)), SDL_TRUE, kMeasuringSize),
            [file](TTF_Font* font) { TTF_CloseFont(font); }};
}

bool isControl(char32_t character)
{
    return character < U' ';
}

char32_t drawable(char32_t character)
{
    return TTF_GlyphIsProvided32(face().measuring.get(), character) ? character : text::kReplacementMark;
}

float unitAdvance(char32_t character)
{
    if (!face().measuring)
        return kRoughAdvance;
    const auto [known, isNew] = face().advances.try_emplace(character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face().measuring.get(), drawable(character), nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 512 pixels is kept as 0.5, which gives 12 at a font size of 24.
        known->second = float(pixels) / kMeasuringSize;
    }
    return known->second;
}

Glyph drawGlyph(char32_t character, int size)
{
    TTF_Font* font = face().drawing.get();
    // The point size stays at 72 / 8 = 9 and the resolution carries the real size. For 24 pixels,
    // size is 192: 9 points at 192 dots per inch are 24 pixels high, and at 768 they are 96 wide,
    // four times too many.
    if (std::exchange(face().drawingSize, size) != size)
        TTF_SetFontSizeDPI(font, kPointsPerInch / kSizeSteps, size * kSubpixels, size);

    // Shaded white on black, each pixel's palette index is its cover.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    return {Mask(surface->w, surface->h, static_cast<const std::uint8_t*>(surface->pixels), surface->pitch),
            std::min(0, left), -std::max(top, TTF_FontAscent(font))};
}

const Glyph& glyphOf(char32_t character, float fontSize)
{
    // Sizes are rounded to eighths, so 20.3 becomes 162, or 20.25 pixels, and close sizes share a
    // glyph. The least is one pixel.
    const std::pair key(character, std::max(kSizeSteps, int(std::lround(fontSize * kSizeSteps))));
    if (const Glyph* known = face().glyphs.find(key))
        return *known;
    // Trimming comes before the add, so it cannot drop the new glyph. A later call may, so the
    // returned reference is for immediate use.
    face().glyphs.trim(kGlyphBudgetBytes);
    Glyph glyph = drawGlyph(drawable(character), key.second);
    const std::size_t cost = glyph.mask.byteCount();
    return face().glyphs.add(key, std::move(glyph), cost);
}

} // namespace

bool open()
{
    // Starting from an empty face drops old glyphs and advances, and a failure below leaves the
    // fallback in force. The handles are stored only once both have opened.
    face() = {};
    const std::optional<std::string> path = files::find(kFile);
    if (!path || (!TTF_WasInit() && TTF_Init() != 0))
        return false;
    const auto file = std::make_shared<const MappedFile>(*path);
    FontHandle measuring = openFont(file);
    FontHandle drawing = openFont(file);
    if (!measuring || !drawing)
        return false;
    // Hinting would bend the advances to the pixel grid of the measuring size.
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT);
    face().measuring = std::move(measuring);
    face().drawing = std::move(drawing);
    return true;
}

float advance(char32_t character, float fontSize, bool bold)
{
    if (character == U'\t')
        return fontSize;
    // Control characters other than the tab take no room. Bold adds its spacing to each of the
    // rest: 0.5 at size 40 becomes 0.535 * 40 = 21.4.
    return isControl(character) ? 0 : (unitAdvance(character) + (bold ? kBoldSpacing : 0)) * fontSize;
}

float lineHeight(float fontSize)
{
    return std::round(fontSize * kLineHeight);
}

Mask rasterise(std::u32string_view line, float fontSize, bool bold, int width, int height)
{
    Mask wide(width * kSubpixels, height);
    // The pen starts half the line's advance left of the middle: advances of 10 and 20 in a width
    // of 50 start at 10.
    float pen = width / 2.f;
    for (const char32_t character : line)
        pen -= advance(character, fontSize, bold) / 2;
    const int baseline = int(std::lround(height / 2.f + fontSize * kBaselineBelowMiddle));
    // Bold is the same glyph stamped at successive subpixel shifts. At size 40 the smear is 8.8,
    // rounded to 9, so ten stamps widen each stroke by just over two pixels.
    const int smear = bold ? int(std::lround(fontSize * kBoldStroke * kSubpixels)) : 0;

    for (const char32_t character : line) {
        if (face().drawing && !isControl(character)) {
            const Glyph& glyph = glyphOf(character, fontSize);
            const int left = int(std::lround(pen * kSubpixels)) + glyph.left;
            for (int shift = 0; shift <= smear; ++shift)
                wide.stamp(glyph.mask, left + shift, baseline + glyph.top);
        }
        pen += advance(character, fontSize, bold);
    }
    return wide.narrowed(kSubpixels);
}

} // namespace engine::font
