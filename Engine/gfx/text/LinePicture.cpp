#include "Engine/gfx/text/LinePicture.h"

#include "Engine/base/Immortal.h"
#include "Engine/gfx/LruCache.h"
#include "Engine/gfx/text/Font.h"

#include <algorithm>
#include <bit>

namespace engine::text {
namespace {

/// A few screens of text. Countdowns fill any budget with lines that never come again.
constexpr std::size_t kBudgetBytes = 4 << 20;
/// What every graphics card takes. A longer line is drawn coarser.
constexpr float kLongestSide = 4096;

auto keyOf(std::u32string_view line, const TextStyle& style, float density)
{
    const auto number = [](Color color) { return std::bit_cast<std::uint32_t>(color); };
    return std::tuple(std::u32string(line), density, style.fontSize, style.bold, number(style.color),
                      number(style.outlineColor), style.outlineWidth, number(style.shadowColor), style.shadowOffset.x,
                      style.shadowOffset.y);
}

RefPtr<Picture> draw(std::u32string_view line, const TextStyle& style, float density)
{
    Size size(2 * style.overhang(), 2 * style.overhang() + font::lineHeight(style.fontSize));
    for (const char32_t character : line)
        size.width += font::advance(character, style.fontSize, style.bold);
    density = std::min(density, kLongestSide / std::max(size.width, size.height));

    // Even sides give all texts of one size the same baseline, whatever their outlines.
    const auto evenPixels = [&](float points) { return 2 * int(std::ceil(points * density / 2)); };
    const int width = evenPixels(size.width);
    const int height = evenPixels(size.height);
    const Mask letters = font::rasterise(line, style.fontSize * density, style.bold, width, height);
    const bool hasOutline = style.outlineWidth > 0;
    const Mask outline = hasOutline ? letters.grown(style.outlineWidth * density) : Mask();

    // The clear pixels have the edge's colour, which scaling blends in.
    Bitmap bitmap(width, height, (hasOutline ? style.outlineColor : style.color).withAlpha(0));
    if (style.shadowColor.a > 0) {
        const Vec2 offset = style.shadowOffset * density;
        const Mask& shadow = hasOutline ? outline : letters;
        shadow.paint(bitmap, style.shadowColor, int(std::lround(offset.x)), int(std::lround(-offset.y)));
    }
    outline.paint(bitmap, style.outlineColor);
    letters.paint(bitmap, style.color);
    return make<Picture>(std::move(bitmap), density);
}

} // namespace

RefPtr<Picture> linePicture(std::u32string_view line, const TextStyle& style, float density)
{
    if (!(style.fontSize * density >= 1))
        return nullptr;
    const auto key = keyOf(line, style, density);
    static Immortal<LruCache<std::remove_const_t<decltype(key)>, RefPtr<Picture>>> cache;
    if (const RefPtr<Picture>* known = cache->find(key))
        return *known;
    cache->trim(kBudgetBytes);
    const RefPtr<Picture> picture = draw(line, style, density);
    return cache->add(key, picture, picture->bitmap().byteCount());
}

} // namespace engine::text
