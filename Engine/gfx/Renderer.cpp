#include "Engine/gfx/Renderer.h"

#include "Engine/gfx/Pixels.h"

#include <SDL_render.h>

#include <algorithm>
#include <bit>
#include <numbers>
#include <ranges>
#include <span>

namespace engine {
namespace {

/// What of `open` shows beside an opaque rectangle over it. Only a band right across `open` cuts it, so that what is
/// left is a rectangle; it is empty where the rectangle covers all of it.
PixelRect uncovered(const PixelRect& open, const PixelRect& opaque)
{
    if (opaque.isEmpty())
        return open;
    const int right = open.x + open.width;
    const int bottom = open.y + open.height;
    const int opaqueRight = opaque.x + opaque.width;
    const int opaqueBottom = opaque.y + opaque.height;
    if (opaque.y <= open.y && opaqueBottom >= bottom) {
        if (opaque.x <= open.x && opaqueRight > open.x)
            return {opaqueRight, open.y, right - opaqueRight, open.height};
        if (opaqueRight >= right && opaque.x < right)
            return {open.x, open.y, opaque.x - open.x, open.height};
    }
    if (opaque.x <= open.x && opaqueRight >= right) {
        if (opaque.y <= open.y && opaqueBottom > open.y)
            return {open.x, opaqueBottom, open.width, bottom - opaqueBottom};
        if (opaqueBottom >= bottom && opaque.y < bottom)
            return {open.x, open.y, open.width, opaque.y - open.y};
    }
    return open;
}

constexpr std::size_t kCardBudgetBytes = 96 << 20;
/// In software the copies take ordinary memory, and more of it the larger the window: as much as this many screens.
constexpr std::size_t kSoftwareBudgetScreens = 6;
constexpr std::size_t kLeastSoftwareBudgetBytes = 16 << 20;
/// What SDL and the cache keep beside a texture's pixels.
constexpr std::size_t kTextureOverheadBytes = 768;
/// A tint made again at the same size within so many drawn frames starts from a kept untinted copy.
constexpr std::uint64_t kTintedLatelyFrames = 4;
/// A picture shown larger than this many viewports gets no scaled copy.
constexpr float kLargestCopy = 3;
constexpr float kFarthestPixel = 1e6f;
constexpr float kTiny = 1e-3f;
constexpr Rect kUnitSquare{{}, {1, 1}};
const DrawItem kBackdrop{.top = color::Black, .bottom = color::Black};
/// Stands for the backdrop among the looks of a patch.
constexpr std::uint64_t kBackdropLook = 0x6261636b64726f70;
/// Copies of what lies still under changing patches take as many screens as this.
constexpr std::size_t kCompositeBudgetScreens = 2;
/// What the cache keeps of a patch that has been seen once.
constexpr std::size_t kSeenCost = 64;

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

/// Whether its sides do not meet square, which no turn can give.
bool isSkewed(const Transform& place)
{
    const Vec2 across = place.xAxis;
    const Vec2 up = place.yAxis;
    return std::abs(across.x * up.x + across.y * up.y) > kTiny * across.length() * up.length();
}

/// The key of the same part at the same size, untinted.
auto untintedOf(auto key)
{
    key.tint = std::bit_cast<std::uint32_t>(color::White);
    return key;
}

/// Whether a texture of this key would be a part of its picture as it is.
bool isOwnPixels(const auto& key)
{
    return key.part.width == key.width && key.part.height == key.height &&
           key.tint == std::bit_cast<std::uint32_t>(color::White);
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

/// Equal for items that draw the same pixels, so that a move by less than a pixel redraws nothing.
std::uint64_t lookOf(const DrawItem& item, const PixelRect& target, const PixelRect& visible)
{
    std::uint64_t look = item.picture ? item.picture->id() : 0;
    const auto add = [&look](auto first, auto second) {
        look = Damage::combine(look, std::bit_cast<std::uint64_t>(std::array{first, second}));
    };
    add(int(item.blend), int(item.place.xAxis.x < 0) + 2 * int(item.place.yAxis.y < 0));
    add(item.top, item.bottom);
    for (const PixelRect& rect : {target, visible}) {
        add(rect.x, rect.y);
        add(rect.width, rect.height);
    }
    add(item.source.origin.x, item.source.origin.y);
    add(item.source.size.width, item.source.size.height);
    if (!isUpright(item.place)) {
        for (const Vec2 vector : {item.place.xAxis, item.place.yAxis, item.place.apply({})})
            add(vector.x, vector.y);
    }
    return look;
}

/// The slot of `look` in a table whose size is a power of two, or the free one where it would go. Looks are hashes
/// already.
template <class Seen>
Seen& seenSlot(std::vector<Seen>& table, std::uint64_t look)
{
    const std::size_t mask = table.size() - 1;
    std::size_t slot = look & mask;
    while (table[slot].look && table[slot].look != look)
        slot = (slot + 1) & mask;
    return table[slot];
}

/// Whether a step is worth asking where it hides what lies under it.
bool mayHide(const auto& step)
{
    constexpr int kTile = 32;
    return step.item->picture && step.item->blend == Blend::Alpha && isUpright(step.item->place) &&
           step.visible.width >= kTile && step.visible.height >= kTile;
}

/// Of a turned item, before it is turned.
Size sizeInPixels(const DrawItem& item, const Viewport& viewport)
{
    return Size(item.place.xAxis.length(), item.place.yAxis.length()) * viewport.density;
}

void style(SDL_Texture* texture, Color color, SDL_BlendMode blend)
{
    SDL_SetTextureBlendMode(texture, blend);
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

void Renderer::Destroy::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

bool Renderer::Step::isSolid() const
{
    return item->top.a == 255 && item->bottom.a == 255 && item->blend == Blend::Alpha && isUpright(item->place) &&
           (!item->picture || (source.texture && source.texture->isOpaque));
}

PixelRect Renderer::Step::opaqueArea() const
{
    const Texture* texture = source.texture;
    if (!texture || !source.key.isStraight || item->blend != Blend::Alpha || source.tint.a != 255 ||
        source.part.width != target.width || source.part.height != target.height)
        return {};
    const PixelRect& opaque = texture->opaque;
    return PixelRect{target.x + opaque.x - source.part.x, target.y + opaque.y - source.part.y, opaque.width,
                     opaque.height}
        .intersection(visible);
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target) : m_renderer(renderer), m_target(target)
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

bool Renderer::prepare(DrawList list, const Viewport& viewport)
{
    if (std::exchange(m_viewport, viewport) != viewport)
        invalidate();
    m_list = std::move(list);
    std::vector<Step> placed = place(m_list);
    markStill(placed);
    findPatches(placed);

    m_steps.clear();
    m_plans.clear();
    m_folded.clear();
    if (m_patches.empty())
        return false;
    m_lastSeen.assign(std::bit_ceil(2 * placed.size() + 1), {});
    for (const Step& step : placed) {
        if (Seen& slot = seenSlot(m_lastSeen, step.look); !slot.look)
            slot = {step.look, step.hides};
    }
    for (const PixelRect& patch : m_patches)
        planPatch(patch, placed);
    dropPassingTextures();
    return true;
}

void Renderer::submit()
{
    ++m_frame;
    for (const Patch& patch : m_plans) {
        if (drawComposite(patch)) {
            drawSteps(patch.first, patch.still);
            continue;
        }
        drawSteps(patch.still, patch.end);
        keepComposite(patch);
        drawSteps(patch.first, patch.still);
    }
    m_steps.clear();
    m_plans.clear();
    const std::size_t screenBytes = sizeof(std::uint32_t) * m_viewport.area.width * m_viewport.area.height;
    m_textures.trim(m_isSoftware ? std::max(kLeastSoftwareBudgetBytes, kSoftwareBudgetScreens * screenBytes)
                                 : kCardBudgetBytes);
    m_composites.trim(kCompositeBudgetScreens * screenBytes);
}

void Renderer::drawSteps(std::size_t first, std::size_t end)
{
    for (Step& step : std::span(m_steps).subspan(first, end - first) | std::views::reverse) {
        const DrawItem& item = *step.item;
        Source& source = step.source;
        if (item.picture && !source.texture && !(source.texture = makeTexture(item.picture->bitmap(), source.key)))
            continue;
        const SDL_Rect clip = toSdl(step.visible);
        SDL_RenderSetClipRect(m_renderer.get(), &clip);
        if (!item.picture && isUpright(item.place))
            drawFill(step);
        else if (!item.picture)
            drawQuad(step);
        else if (source.key.isStraight)
            drawStraight(step);
        else if (isUpright(item.place))
            drawPicture(step);
        else
            drawTurnedPicture(step);
    }
}

bool Renderer::drawComposite(const Patch& patch)
{
    const Composite* composite = patch.stillLook ? m_composites.find(patch.stillLook) : nullptr;
    SDL_Surface* target = output();
    if (!composite || !composite->pixels || !target || composite->pixels->w != patch.area.width ||
        composite->pixels->h != patch.area.height)
        return false;
    SDL_RenderFlush(m_renderer.get());
    SDL_Rect kept{};
    SDL_GetClipRect(target, &kept);
    SDL_Rect area = toSdl(patch.area);
    SDL_SetClipRect(target, &area);
    SDL_BlitSurface(composite->pixels.get(), nullptr, target, &area);
    SDL_SetClipRect(target, &kept);
    return true;
}

void Renderer::keepComposite(const Patch& patch)
{
    SDL_Surface* target = output();
    if (!patch.stillLook || !target)
        return;
    // A patch that is not the same in the next frame, such as a step of a passing effect or of a list that scrolls by
    // a different amount each time, is not worth a copy.
    Composite* seen = m_composites.find(patch.stillLook);
    if (!seen || seen->frame + 1 != m_frame) {
        if (!seen)
            seen = &m_composites.add(patch.stillLook, {}, kSeenCost);
        seen->frame = m_frame;
        return;
    }
    m_composites.erase(patch.stillLook);
    std::unique_ptr<SDL_Surface, Destroy> pixels(SDL_CreateRGBSurfaceWithFormat(
        0, patch.area.width, patch.area.height, target->format->BitsPerPixel, target->format->format));
    if (!pixels)
        return;
    SDL_RenderFlush(m_renderer.get());
    SDL_BlendMode blend{};
    SDL_GetSurfaceBlendMode(target, &blend);
    SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_Rect area = toSdl(patch.area);
    const bool isCopied = SDL_BlitSurface(target, &area, pixels.get(), nullptr) == 0;
    SDL_SetSurfaceBlendMode(target, blend);
    if (!isCopied)
        return;
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    const std::size_t cost = std::size_t(pixels->pitch) * pixels->h + kSeenCost;
    m_composites.add(patch.stillLook, {std::move(pixels), m_frame}, cost);
}

void Renderer::show()
{
    SDL_Window* window = SDL_RenderGetWindow(m_renderer.get());
    if (!m_isSoftware || !window) {
        SDL_RenderPresent(m_renderer.get());
        return;
    }
    std::vector<SDL_Rect> patches;
    for (const PixelRect& patch : m_patches)
        patches.push_back(toSdl(patch));
    SDL_RenderFlush(m_renderer.get());
    SDL_UpdateWindowSurfaceRects(window, patches.data(), int(patches.size()));
}

Bitmap Renderer::capture(DrawList list, const Viewport& viewport)
{
    invalidate();
    prepare(std::move(list), viewport);
    submit();
    invalidate();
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
    m_steps.clear();
    m_plans.clear();
    m_newTextures.clear();
    m_tintedLately.clear();
    m_textures.clear();
    m_composites.clear();
    invalidate();
}

std::vector<Renderer::Step> Renderer::place(const DrawList& list) const
{
    std::vector<Step> placed;
    placed.reserve(list.size());
    for (const DrawItem& item : list) {
        const PixelRect clip = item.clip ? m_viewport.snap(*item.clip).intersection(m_viewport.area) : m_viewport.area;
        const PixelRect target = m_viewport.snap(item.place.bounds(kUnitSquare));
        const PixelRect visible = target.intersection(clip);
        if (!visible.isEmpty() && !(item.picture && item.picture->bitmap().isEmpty()))
            placed.push_back({&item, target, visible, {}, lookOf(item, target, visible)});
    }
    return placed;
}

void Renderer::markStill(std::vector<Step>& placed)
{
    if (m_lastSeen.empty())
        return;
    for (Step& step : placed) {
        const Seen& seen = seenSlot(m_lastSeen, step.look);
        step.isStill = seen.look != 0 && seen.look == step.look;
        if (step.isStill)
            step.hides = seen.hides;
    }
}

void Renderer::findPatches(std::vector<Step>& placed)
{
    const Size size = outputSize();
    const PixelRect output{0, 0, int(size.width), int(size.height)};
    m_damage.beginFrame(output);
    // From the top, so that what lies under a picture that nothing shows through changes nothing.
    for (Step& step : placed | std::views::reverse) {
        m_damage.add(step.visible.intersection(output), step.look);
        // A look stands for the same pixels, and so for the same opaque ones, which are asked of what stands still:
        // what moves, such as a list's rows, changes what it hides anyway.
        if (m_isSoftware && step.isStill && !step.hides && mayHide(step)) {
            step.source = sourceFor(step);
            if (step.source.texture)
                step.hides = step.opaqueArea();
        }
        if (step.hides)
            m_damage.hide(step.hides->intersection(output));
    }
    m_patches = m_damage.endFrame();

    // A graphics card keeps nothing of the last frame.
    if (!m_isSoftware && !m_patches.empty())
        m_patches = {output};
}

void Renderer::planPatch(const PixelRect& patch, const std::vector<Step>& placed)
{
    const std::size_t first = m_steps.size();
    const auto plan = [&] {
        foldFills(first);
        std::size_t still = m_steps.size();
        while (still > first && m_steps[still - 1].isStill)
            --still;
        // Only a software output keeps what was drawn, and one still step is as quick to draw as its copy.
        std::uint64_t stillLook = 0;
        if (m_isSoftware && m_steps.size() - still >= 2) {
            for (const int edge : {patch.x, patch.y, patch.width, patch.height})
                stillLook = Damage::combine(stillLook, std::uint64_t(edge));
            // What lies still may be drawn only in part, where nothing above hides it.
            for (std::size_t i = m_steps.size(); i-- > still;) {
                const PixelRect& visible = m_steps[i].visible;
                stillLook = Damage::combine(stillLook, m_steps[i].look);
                for (const int edge : {visible.x, visible.y, visible.width, visible.height})
                    stillLook = Damage::combine(stillLook, std::uint64_t(edge));
            }
            stillLook = stillLook ? stillLook : 1;
        }
        m_plans.push_back({patch, first, still, m_steps.size(), stillLook});
    };
    // What of the patch shows through all that lies above.
    PixelRect open = patch;
    for (Step step : placed | std::views::reverse) {
        step.visible = step.visible.intersection(open);
        if (step.visible.isEmpty())
            continue;
        if (step.item->picture)
            step.source = sourceFor(step);
        m_steps.push_back(step);
        if (step.visible == open && step.isSolid())
            return plan();
        if (m_isSoftware && (open = uncovered(open, step.opaqueArea())).isEmpty())
            return plan();
    }
    m_steps.push_back({&kBackdrop, open, open, {}, kBackdropLook, true});
    plan();
}

void Renderer::foldFills(std::size_t patchStart)
{
    // A window's dimmed backdrop over a black one would otherwise be blended over the whole screen, once for each.
    if (!output())
        return;
    const auto isEven = [](const Step& step) {
        const DrawItem& item = *step.item;
        return !item.picture && item.top == item.bottom && item.blend == Blend::Alpha && isUpright(item.place);
    };
    while (m_steps.size() >= patchStart + 2) {
        const Step& bottom = m_steps.back();
        const Step& above = m_steps[m_steps.size() - 2];
        if (!isEven(bottom) || bottom.item->top.a != 255 || !isEven(above) || above.visible != bottom.visible)
            return;
        // The colour comes from the very pass that would have blended it.
        Bitmap pixel(1, 1, bottom.item->top);
        pixels::cover(pixel.surface(), pixel.area(), above.item->top);
        DrawItem& folded = m_folded.emplace_back(*bottom.item);
        folded.top = folded.bottom = pixel.at(0, 0);
        // It draws what the two drew, and so stands still where they both do.
        const Step step{&folded,
                        bottom.target,
                        bottom.visible,
                        {},
                        Damage::combine(bottom.look, above.look),
                        bottom.isStill && above.isStill};
        m_steps.pop_back();
        m_steps.back() = step;
    }
}

Renderer::Source Renderer::sourceFor(const Step& step)
{
    const DrawItem& item = *step.item;
    int width = step.target.width;
    int height = step.target.height;
    if (!isUpright(item.place)) {
        const Size size = sizeInPixels(item, m_viewport);
        width = nearestPixel(size.width);
        height = nearestPixel(size.height);
    }

    const Bitmap& bitmap = item.picture->bitmap();
    const PixelRect part = pixelsOf(item, bitmap.width(), bitmap.height());
    TextureKey key{item.picture->id(), bitmap.area(), bitmap.width(), bitmap.height(),
                   std::bit_cast<std::uint32_t>(color::White)};
    Source source{.tint = item.top};

    if (m_isSoftware && float(width) * height <= kLargestCopy * m_viewport.area.width * m_viewport.area.height) {
        // Software scales slowly, and blends quickly only what is neither tinted nor added nor turned. So it keeps a
        // copy at the size shown, and in the colour shown where that helps.
        key = {key.picture, part, width, height, key.tint};
        source.part = {0, 0, width, height};
        // What is neither turned nor flipped goes to the output from pixels of its own, without a texture that
        // would hold them a second time; a part shown at its own size needs no copy at all.
        const bool isFlipped = item.place.xAxis.x < 0 || item.place.yAxis.y < 0;
        key.isStraight = isUpright(item.place) && !isFlipped && output();
        // So does what turns, unless it is skewed, mirrored or turned by a quarter, which SDL draws otherwise.
        if (!isUpright(item.place) && output() && !isSkewed(item.place)) {
            const Turning turning = turningOf(item);
            key.isTurned = !turning.isMirrored && pixels::canTurn(turning.degrees) && turning.place.width == width &&
                           turning.place.height == height;
        }
        // What fades is tinted as it is blended, from one copy for all its steps; what stays in its tint is kept
        // tinted.
        const bool isFading = key.isStraight && item.top.a < 255;
        if (item.blend == Blend::Alpha && isUpright(item.place) && !isFading)
            key.tint = std::bit_cast<std::uint32_t>(std::exchange(source.tint, color::White));
        if ((key.isStraight || key.isTurned) && isOwnPixels(key))
            source.part = part;
    } else {
        // A graphics card scales well, but only down to half.
        for (int factor = 2; part.width > std::max(1, width) * factor && part.height > std::max(1, height) * factor;
             factor *= 2) {
            key.width = bitmap.width() / factor;
            key.height = bitmap.height() / factor;
        }
        source.part = pixelsOf(item, key.width, key.height);
    }
    source.key = key;
    source.texture = m_textures.find(key);
    return source;
}

/// What zooms or fades needs another copy in every frame, and those must not push the lasting ones out of the cache.
void Renderer::dropPassingTextures()
{
    std::erase_if(m_tintedLately, [&](const auto& made) { return made.second + kTintedLatelyFrames < m_frame; });
    for (const TextureKey& old : std::exchange(m_newTextures, {})) {
        // A tinted copy is made from the untinted one of its size.
        const auto uses = [&](const Step& step) {
            return step.source.key == old || untintedOf(step.source.key) == old;
        };
        const auto replaces = [&](const Step& step) {
            return !step.source.texture && step.source.key.picture == old.picture && step.source.key.part == old.part;
        };
        if (std::ranges::any_of(m_steps, replaces) && std::ranges::none_of(m_steps, uses))
            m_textures.erase(old);
    }
}

const Renderer::Texture* Renderer::makeTexture(const Bitmap& bitmap, const TextureKey& key)
{
    // An earlier step of this frame may have made it.
    if (const Texture* known = m_textures.find(key))
        return known;

    if ((key.isStraight || key.isTurned) && isOwnPixels(key)) {
        m_newTextures.push_back(key);
        const PixelRect opaque = key.isStraight ? pixels::opaqueInterior(bitmap, key.part) : PixelRect{};
        return &m_textures.add(key, {nullptr, opaque == key.part, {}, opaque}, kTextureOverheadBytes);
    }
    const Color color = std::bit_cast<Color>(key.tint);
    const bool isAsItIs = key.part == bitmap.area() && key.width == bitmap.width() && key.height == bitmap.height() &&
                          color == color::White;
    Bitmap copy = isAsItIs ? Bitmap() : scaledCopy(bitmap, key);
    if (color != color::White)
        pixels::multiply(copy, color);
    const Bitmap& image = isAsItIs ? bitmap : copy;
    if (image.isEmpty())
        return nullptr;
    if (key.isTurned) {
        m_newTextures.push_back(key);
        const std::size_t cost = copy.byteCount() + kTextureOverheadBytes;
        return &m_textures.add(key, {nullptr, false, std::move(copy), {}}, cost);
    }
    if (key.isStraight) {
        m_newTextures.push_back(key);
        const PixelRect opaque = pixels::opaqueInterior(copy, copy.area());
        const bool isOpaque = opaque == copy.area();
        const std::size_t cost = copy.byteCount() + kTextureOverheadBytes;
        return &m_textures.add(key, {nullptr, isOpaque, std::move(copy), opaque}, cost);
    }
    Texture texture{{SDL_CreateTextureFromSurface(m_renderer.get(), image.surface()), {}}, pixels::areOpaque(image)};
    if (!texture.handle)
        return nullptr;
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    m_newTextures.push_back(key);
    return &m_textures.add(key, std::move(texture), image.byteCount() + kTextureOverheadBytes);
}

Bitmap Renderer::scaledCopy(const Bitmap& bitmap, const TextureKey& key)
{
    const bool isScaled = key.part.width != key.width || key.part.height != key.height;
    const TextureKey untinted = untintedOf(key);
    // A fade or a pulse tints the same part at the same size anew in each step, and scaling is the dear part of that:
    // once the tint has changed at this size, the untinted copy is kept as if drawn, and each tint starts from a plain
    // copy of it. What zooms as it fades makes each copy once, as before.
    const Texture* known = m_textures.find(untinted);
    if (!known) {
        const bool isTintedAgain =
            key.isStraight && isScaled && key != untinted && std::exchange(m_tintedLately[untinted], m_frame) != 0;
        if (!isTintedAgain)
            return bitmap.scaled(key.part, key.width, key.height);
        Bitmap copy = bitmap.scaled(key.part, key.width, key.height);
        if (copy.isEmpty())
            return copy;
        m_newTextures.push_back(untinted);
        const PixelRect opaque = pixels::opaqueInterior(copy, copy.area());
        const std::size_t cost = copy.byteCount() + kTextureOverheadBytes;
        known = &m_textures.add(untinted, {nullptr, opaque == copy.area(), std::move(copy), opaque}, cost);
    }
    if (known->copy.isEmpty())
        return bitmap.scaled(key.part, key.width, key.height);
    return known->copy.scaled(known->copy.area(), key.width, key.height);
}

void Renderer::drawFill(const Step& step)
{
    const DrawItem& item = *step.item;
    const PixelRect& target = step.target;
    const PixelRect& visible = step.visible;
    // A gradient goes out as bands of one colour: in software that is far quicker than shaded triangles.
    const auto colorAt = [&](int y) {
        const float way = (y + 0.5f - target.y) / target.height;
        return mix(item.top, item.bottom, item.place.yAxis.y < 0 ? 1 - way : way);
    };
    const int bottom = visible.y + visible.height;
    SDL_Surface* surface = output();
    if (surface)
        SDL_RenderFlush(m_renderer.get());
    for (int y = visible.y; y < bottom;) {
        const Color color = colorAt(y);
        SDL_Rect band{visible.x, y, visible.width, item.top == item.bottom ? bottom - y : 1};
        while (y + band.h < bottom && colorAt(y + band.h) == color)
            ++band.h;
        const bool isOpaque = color.a == 255 && item.blend == Blend::Alpha;
        // SDL's blended fill takes several times the instructions of a pass of our own that gives the same pixels.
        if (surface && !isOpaque && item.blend == Blend::Alpha &&
            pixels::cover(surface, {band.x, band.y, band.w, band.h}, color)) {
            y += band.h;
            continue;
        }
        SDL_SetRenderDrawBlendMode(m_renderer.get(), isOpaque ? SDL_BLENDMODE_NONE : toSdl(item.blend));
        SDL_SetRenderDrawColor(m_renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_renderer.get(), &band);
        y += band.h;
    }
}

void Renderer::drawPicture(const Step& step)
{
    const DrawItem& item = *step.item;
    const Source& source = step.source;
    SDL_Texture* texture = source.handle();
    const SDL_Rect from = toSdl(source.part);
    const SDL_Rect to = toSdl(step.target);
    const int flip =
        (item.place.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.place.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    style(texture, source.tint, step.isSolid() ? SDL_BLENDMODE_NONE : toSdl(item.blend));
    SDL_RenderCopyEx(m_renderer.get(), texture, &from, &to, 0, nullptr, SDL_RendererFlip(flip));
}

void Renderer::drawStraight(const Step& step)
{
    const DrawItem& item = *step.item;
    const Source& source = step.source;
    const Bitmap& copy = source.texture->copy;
    const Bitmap& bitmap = copy.isEmpty() ? item.picture->bitmap() : copy;
    SDL_Surface* target = output();
    if (!target)
        return;
    // What SDL has queued lies under this.
    SDL_RenderFlush(m_renderer.get());
    const Color tint = source.tint;
    // SDL's blit by the pixels' alpha takes up to three times the instructions of a pass of our own, same pixels.
    if ((tint == color::White || tint.a < 255) && item.blend == Blend::Alpha && !step.isSolid() &&
        pixels::blend(bitmap, source.part, target, step.target.x, step.target.y, step.visible, tint))
        return;
    // SDL's additive blit of a tinted picture, such as a spark's, takes some 40 instructions a pixel.
    if (item.blend == Blend::Add &&
        pixels::add(bitmap, source.part, target, step.target.x, step.target.y, step.visible, tint))
        return;
    SDL_Surface* picture = bitmap.surface();
    SDL_Rect kept{};
    SDL_GetClipRect(target, &kept);
    const SDL_Rect clip = toSdl(step.visible);
    SDL_SetClipRect(target, &clip);
    SDL_SetSurfaceColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(picture, tint.a);
    SDL_SetSurfaceBlendMode(picture, step.isSolid() ? SDL_BLENDMODE_NONE : toSdl(item.blend));
    SDL_Rect from = toSdl(source.part);
    SDL_Rect to = toSdl(step.target);
    SDL_BlitSurface(picture, &from, target, &to);
    SDL_SetSurfaceColorMod(picture, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(picture, 255);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    // SDL keeps the clip of its own drawing on the surface, and sets it only when it changes.
    SDL_SetClipRect(target, &kept);
}

SDL_Surface* Renderer::output() const
{
    if (!m_isSoftware)
        return nullptr;
    if (m_target)
        return m_target;
    SDL_Window* window = SDL_RenderGetWindow(m_renderer.get());
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

Renderer::Turning Renderer::turningOf(const DrawItem& item) const
{
    const Vec2 across = item.place.xAxis;
    const Vec2 up = item.place.yAxis;
    const Size size = sizeInPixels(item, m_viewport);
    const Vec2 corner = m_viewport.toPixels(item.place.apply(kUnitSquare.center())) - size.center();
    return {{nearestPixel(corner.x), nearestPixel(corner.y), nearestPixel(size.width), nearestPixel(size.height)},
            -std::atan2(across.y, across.x) * 180 / std::numbers::pi,
            across.x * up.y < across.y * up.x};
}

void Renderer::drawTurnedPicture(const Step& step)
{
    const DrawItem& item = *step.item;
    const Source& source = step.source;
    // Software triangles are not filtered, so there they serve only for what a plain turn cannot do.
    if (!m_isSoftware || isSkewed(item.place)) {
        drawQuad(step);
        return;
    }
    const Turning turning = turningOf(item);
    if (source.key.isTurned) {
        SDL_Surface* target = output();
        const Bitmap& copy = source.texture->copy;
        const Bitmap& bitmap = copy.isEmpty() ? item.picture->bitmap() : copy;
        // What SDL has queued lies under this.
        SDL_RenderFlush(m_renderer.get());
        if (target &&
            pixels::turn(bitmap, source.part, target,
                         {turning.place, turning.degrees, source.tint, item.blend == Blend::Add}, step.visible))
            return;
        // An output of another format.
        const std::unique_ptr<SDL_Texture, Destroy> texture(
            SDL_CreateTextureFromSurface(m_renderer.get(), bitmap.surface()));
        if (texture)
            turnBySdl(texture.get(), source.part, turning, source.tint, item.blend);
        return;
    }
    if (SDL_Texture* texture = source.handle())
        turnBySdl(texture, source.part, turning, source.tint, item.blend);
}

void Renderer::turnBySdl(SDL_Texture* texture, const PixelRect& part, const Turning& turning, Color tint, Blend blend)
{
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Rect from = toSdl(part);
    const SDL_Rect to = toSdl(turning.place);
    style(texture, tint, toSdl(blend));
    SDL_RenderCopyEx(m_renderer.get(), texture, &from, &to, turning.degrees, nullptr,
                     turning.isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Renderer::drawQuad(const Step& step)
{
    const DrawItem& item = *step.item;
    const Source& source = step.source;
    SDL_Texture* texture = source.handle();
    int width = 1;
    int height = 1;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        style(texture, color::White, toSdl(item.blend));
    }
    const auto vertex = [&](float x, float y) {
        const Vec2 position = m_viewport.toPixels(item.place.apply({x, y}));
        const Color color = texture ? source.tint : y > 0 ? item.top : item.bottom;
        const PixelRect& part = source.part;
        return SDL_Vertex{{position.x, position.y},
                          {color.r, color.g, color.b, color.a},
                          {(part.x + x * part.width) / width, (part.y + (1 - y) * part.height) / height}};
    };
    const SDL_Vertex corners[] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(m_renderer.get(), toSdl(item.blend));
    SDL_RenderGeometry(m_renderer.get(), texture, corners, std::size(corners), kTriangles, std::size(kTriangles));
}

} // namespace engine
