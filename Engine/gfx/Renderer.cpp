#include "Engine/gfx/Renderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr std::size_t kTextureBudgetBytes = 96 << 20;
/// A picture shown larger than this many viewports gets no scaled copy.
constexpr float kLargestCopy = 3;
constexpr float kFarthestPixel = 1e6f;
constexpr float kTiny = 1e-3f;
constexpr Rect kUnitSquare{{}, {1, 1}};

int nearestPixel(float position)
{
    // Halves are common, and rounding errors must not send two edges of one picture different ways.
    constexpr float kBias = 0.52f;
    return std::isnan(position) ? 0 : int(std::floor(std::clamp(position, -kFarthestPixel, kFarthestPixel) + kBias));
}

SDL_Rect toSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

SDL_BlendMode toSdl(Blend blend)
{
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool isUpright(const Transform& place)
{
    return std::abs(place.xAxis.y) < kTiny && std::abs(place.yAxis.x) < kTiny;
}

/// The pixels that `source` stands for when its picture is `width` by `height`; at least one.
PixelRect pixelsOf(const DrawItem& item, int width, int height)
{
    const Size whole = item.picture->size();
    const int left = std::clamp(nearestPixel(item.source.left() / whole.width * width), 0, width - 1);
    const int right = std::clamp(nearestPixel(item.source.right() / whole.width * width), left + 1, width);
    const int top = std::clamp(nearestPixel((1 - item.source.top() / whole.height) * height), 0, height - 1);
    const int bottom = std::clamp(nearestPixel((1 - item.source.bottom() / whole.height) * height), top + 1, height);
    return {left, top, right - left, bottom - top};
}

void tint(SDL_Texture* texture, Color color)
{
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

} // namespace

Viewport Viewport::fit(Size screen, Size output)
{
    const float density = std::max(kTiny, std::min(output.width / screen.width, output.height / screen.height));
    const int width = nearestPixel(screen.width * density);
    const int height = nearestPixel(screen.height * density);
    return {{(int(output.width) - width) / 2, (int(output.height) - height) / 2, width, height}, density};
}

Vec2 Viewport::toPixels(Vec2 point) const
{
    return {area.x + point.x * density, area.y + area.height - point.y * density};
}

Vec2 Viewport::toPoints(Vec2 pixel) const
{
    return Vec2(pixel.x - area.x, area.y + area.height - pixel.y) / density;
}

PixelRect Viewport::snap(const Rect& rect) const
{
    const Vec2 from = toPixels({rect.left(), rect.top()});
    const Vec2 to = toPixels({rect.right(), rect.bottom()});
    const int left = nearestPixel(from.x);
    const int top = nearestPixel(from.y);
    return {left, top, nearestPixel(to.x) - left, nearestPixel(to.y) - top};
}

void Renderer::Destroy::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void Renderer::Destroy::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Renderer* renderer) : m_renderer(renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    m_isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Size Renderer::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return {float(width), float(height)};
}

bool Renderer::present(DrawList list, const Viewport& viewport)
{
    if (viewport == m_viewport && list == m_shown)
        return false;
    m_viewport = viewport;
    submit(list);
    SDL_RenderPresent(m_renderer.get());
    m_shown = std::move(list);
    return true;
}

Bitmap Renderer::capture(const DrawList& list, const Viewport& viewport)
{
    invalidate();
    m_viewport = viewport;
    submit(list);
    Bitmap bitmap(viewport.area.width, viewport.area.height);
    const SDL_Rect area = toSdl(viewport.area);
    const SDL_Surface* surface = bitmap.surface();
    if (!surface ||
        SDL_RenderReadPixels(m_renderer.get(), &area, surface->format->format, surface->pixels, surface->pitch) != 0)
        return {};
    return bitmap;
}

void Renderer::dropTextures()
{
    m_textures.clear();
    invalidate();
}

void Renderer::submit(const DrawList& list)
{
    m_textures.trim(kTextureBudgetBytes);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_renderer.get());

    for (const DrawItem& item : list) {
        const PixelRect clip = item.clip ? m_viewport.snap(*item.clip).intersection(m_viewport.area) : m_viewport.area;
        const PixelRect target = m_viewport.snap(item.place.bounds(kUnitSquare));
        const PixelRect visible = target.intersection(clip);
        if (visible.isEmpty() || (item.picture && item.picture->bitmap().isEmpty()))
            continue;
        const SDL_Rect clipRect = toSdl(clip);
        SDL_RenderSetClipRect(m_renderer.get(), &clipRect);

        if (!item.picture && isUpright(item.place))
            drawFill(item, target, visible);
        else if (!item.picture)
            drawQuad(item, {});
        else if (isUpright(item.place))
            drawPicture(item, target);
        else
            drawTurnedPicture(item);
    }
}

void Renderer::drawFill(const DrawItem& item, const PixelRect& target, const PixelRect& visible)
{
    // A gradient goes out as bands of one colour: in software that is far quicker than shaded triangles.
    const auto colorAt = [&](int y) {
        const float way = (y + 0.5f - target.y) / target.height;
        return mix(item.top, item.bottom, item.place.yAxis.y < 0 ? 1 - way : way);
    };
    const int bottom = visible.y + visible.height;
    for (int y = visible.y; y < bottom;) {
        const Color color = colorAt(y);
        SDL_Rect band{visible.x, y, visible.width, item.top == item.bottom ? bottom - y : 1};
        while (y + band.h < bottom && colorAt(y + band.h) == color)
            ++band.h;
        const bool isOpaque = color.a == 255 && item.blend == Blend::Alpha;
        SDL_SetRenderDrawBlendMode(m_renderer.get(), isOpaque ? SDL_BLENDMODE_NONE : toSdl(item.blend));
        SDL_SetRenderDrawColor(m_renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_renderer.get(), &band);
        y += band.h;
    }
}

void Renderer::drawPicture(const DrawItem& item, const PixelRect& target)
{
    const TexturePart source = textureFor(item, target.width, target.height);
    if (!source.texture)
        return;
    const SDL_Rect from = toSdl(source.part);
    const SDL_Rect to = toSdl(target);
    const int flip =
        (item.place.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.place.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    tint(source.texture, item.top);
    SDL_RenderCopyEx(m_renderer.get(), source.texture, &from, &to, 0, nullptr, SDL_RendererFlip(flip));
}

void Renderer::drawTurnedPicture(const DrawItem& item)
{
    const Vec2 across = item.place.xAxis;
    const Vec2 up = item.place.yAxis;
    const Size size = Size(across.length(), up.length()) * m_viewport.density;
    const TexturePart source = textureFor(item, nearestPixel(size.width), nearestPixel(size.height));
    if (!source.texture)
        return;

    // Software triangles are not filtered, so there they serve only for what a plain turn cannot do.
    const bool isSkewed = std::abs(across.x * up.x + across.y * up.y) > kTiny * across.length() * up.length();
    if (!m_isSoftware || isSkewed) {
        drawQuad(item, source);
        return;
    }
    const Vec2 corner = m_viewport.toPixels(item.place.apply(kUnitSquare.center())) - size.center();
    const SDL_Rect from = toSdl(source.part);
    const SDL_Rect to{nearestPixel(corner.x), nearestPixel(corner.y), nearestPixel(size.width),
                      nearestPixel(size.height)};
    const double degrees = -std::atan2(across.y, across.x) * 180 / std::numbers::pi;
    const bool isMirrored = across.x * up.y < across.y * up.x;
    tint(source.texture, item.top);
    SDL_RenderCopyEx(m_renderer.get(), source.texture, &from, &to, degrees, nullptr,
                     isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Renderer::drawQuad(const DrawItem& item, const TexturePart& source)
{
    int width = 1;
    int height = 1;
    if (source.texture) {
        SDL_QueryTexture(source.texture, nullptr, nullptr, &width, &height);
        tint(source.texture, color::White);
    }
    const auto vertex = [&](float x, float y) {
        const Vec2 position = m_viewport.toPixels(item.place.apply({x, y}));
        const Color color = y > 0 ? item.top : item.bottom;
        const PixelRect& part = source.part;
        return SDL_Vertex{{position.x, position.y},
                          {color.r, color.g, color.b, color.a},
                          {(part.x + x * part.width) / width, (part.y + (1 - y) * part.height) / height}};
    };
    const SDL_Vertex corners[] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(m_renderer.get(), toSdl(item.blend));
    SDL_RenderGeometry(m_renderer.get(), source.texture, corners, std::size(corners), kTriangles,
                       std::size(kTriangles));
}

Renderer::TexturePart Renderer::textureFor(const DrawItem& item, int width, int height)
{
    const Bitmap& bitmap = item.picture->bitmap();
    const PixelRect part = pixelsOf(item, bitmap.width(), bitmap.height());
    TextureKey key{item.picture->id(), bitmap.area(), bitmap.width(), bitmap.height()};
    TexturePart result;

    if (m_isSoftware && float(width) * height <= kLargestCopy * m_viewport.area.width * m_viewport.area.height) {
        // Software scales slowly, so it keeps a copy at the size shown and blits that.
        key = {key.picture, part, width, height};
        result.part = {0, 0, width, height};
    } else {
        // A graphics card scales well, but only down to half.
        for (int factor = 2; part.width > std::max(1, width) * factor && part.height > std::max(1, height) * factor;
             factor *= 2) {
            key.width = bitmap.width() / factor;
            key.height = bitmap.height() / factor;
        }
        result.part = pixelsOf(item, key.width, key.height);
    }
    result.texture = cachedTexture(bitmap, key);
    if (result.texture)
        SDL_SetTextureBlendMode(result.texture, toSdl(item.blend));
    return result;
}

SDL_Texture* Renderer::cachedTexture(const Bitmap& bitmap, const TextureKey& key)
{
    if (const auto* known = m_textures.find(key))
        return known->get();

    const bool isAsItIs = key.part == bitmap.area() && key.width == bitmap.width() && key.height == bitmap.height();
    const Bitmap copy = isAsItIs ? Bitmap() : bitmap.scaled(key.part, key.width, key.height);
    const Bitmap& pixels = isAsItIs ? bitmap : copy;
    if (pixels.isEmpty())
        return nullptr;
    std::unique_ptr<SDL_Texture, Destroy> texture(SDL_CreateTextureFromSurface(m_renderer.get(), pixels.surface()));
    if (!texture)
        return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return m_textures.add(key, std::move(texture), pixels.byteCount()).get();
}

} // namespace engine
