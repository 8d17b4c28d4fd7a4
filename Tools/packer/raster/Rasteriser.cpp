/*
 * Renders emoji, lines of text and SVG documents through SDL and converts the resulting surfaces
 * to premultiplied images. Failures travel as null surfaces, which toImage turns into an empty
 * result, so the callers need one check at the end. One shared object holds the fonts, and its
 * mutex covers both the setup and the rendering.
 */
#include "Tools/packer/raster/Rasteriser.h"

#include "Tools/packer/raster/Filters.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <utf8.h>

#include <memory>
#include <mutex>

namespace packer {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

constexpr SDL_Color kInk{255, 255, 255, 255};

Surface own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

std::optional<Image> toImage(const Surface& surface)
{
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform.
    const Surface rgba = own(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        return std::nullopt;
    Image image({rgba->w, rgba->h});
    image.forEach([&](Pixel& pixel, int x, int y) {
        // Rows are stepped by pitch because a surface may pad them beyond 4 bytes per pixel.
        const Uint8* const bytes = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        pixel = Pixel::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    });
    return image;
}

/// Joiners and variation selectors shape an emoji but need no picture of their own.
bool isJoiner(char32_t character)
{
    return character == 0x200D || character == 0xFE0F;
}

/// The two fonts, opened on first use. A font serves one thread at a time.
class Fonts {
public:
    static Fonts& shared()
    {
        static Fonts fonts;
        return fonts;
    }

    Surface renderGlyph(const std::string& emoji)
    {
        const std::lock_guard lock(m_mutex);
        return render(m_glyphs.get(), emoji);
    }

    Surface renderText(const std::string& line, int size, bool bold)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_text || TTF_SetFontSize(m_text.get(), size) != 0)
            return own(nullptr);
        // The font is shared, so size, style and hinting are set for each line under the same lock
        // that covers its rendering.
        TTF_SetFontStyle(m_text.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontHinting(m_text.get(), TTF_HINTING_NONE);
        return render(m_text.get(), line);
    }

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    static Surface render(TTF_Font* font, const std::string& text)
    {
        if (!font)
            return own(nullptr);
        // A missing character would be drawn as a placeholder, so it is refused before rendering.
        // The unchecked decoder needs valid UTF-8.
        for (auto at = text.begin(); at != text.end();) {
            const char32_t character = utf8::unchecked::next(at);
            if (!isJoiner(character) && !TTF_GlyphIsProvided32(font, character))
                return own(nullptr);
        }
        return own(TTF_RenderUTF8_Blended(font, text.c_str(), kInk));
    }

    std::mutex m_mutex;
    // Must stay ahead of the fonts: members are built in order and destroyed in reverse, so the
    // library starts before they open and quits after they close.
    Library m_library;
    Font m_text{TTF_OpenFont(MIRAVO_TEXT_FONT, 16), TTF_CloseFont};
    Font m_glyphs{TTF_OpenFont(MIRAVO_GLYPH_FONT, 16), TTF_CloseFont};
};

} // namespace

std::optional<Image> rasteriseGlyph(const std::string& emoji)
{
    const std::optional<Image> image = toImage(Fonts::shared().renderGlyph(emoji));
    if (!image)
        return std::nullopt;
    Image glyph = trimmed(*image);
    // Compares with the untrimmed height, that of a font line. At 100 pixels, a glyph up to 125
    // wide passes; two pictures side by side, as when the font cannot join a sequence, are wider.
    const bool isSeveral = glyph.width() > image->height() * 5 / 4;
    return isSeveral ? std::nullopt : std::optional(std::move(glyph));
}

std::optional<Image> rasteriseText(const std::string& line, int fontSize, bool bold)
{
    // Text without width cannot be rendered, so an empty line becomes a space. It has no ink, so
    // trimmed returns it whole, at the usual line height.
    const std::optional<Image> image = toImage(Fonts::shared().renderText(line.empty() ? " " : line, fontSize, bold));
    return image ? std::optional(trimmed(*image, true)) : std::nullopt;
}

std::optional<Image> rasteriseSvg(const std::string& document, Extent box)
{
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    // The stream reads the document's memory in place and is closed here, as the SVG loader leaves
    // it open.
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(SDL_RWFromConstMem(document.data(), int(document.size())));
    const std::optional<Image> image =
        toImage(own(stream ? IMG_LoadSizedSVG_RW(stream.get(), box.width, box.height) : nullptr));
    return image ? std::optional(fitted(*image, box)) : std::nullopt;
}

} // namespace packer
