#pragma once

#include "Engine/gfx/Canvas.h"
#include "Engine/gfx/LruCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Where the screen lies in the output: as large as fits, in the middle.
struct Viewport {
    PixelRect area;
    /// Pixels per point.
    float density = 1;

    static Viewport fit(Size screen, Size output);

    Vec2 toPixels(Vec2 point) const;
    Vec2 toPoints(Vec2 pixel) const;
    /// Each edge goes to the nearest pixel, so rectangles that touch leave no seam.
    PixelRect snap(const Rect& rect) const;

    bool operator==(const Viewport&) const = default;
};

/// Submits draw lists to SDL. It owns all textures, so pictures may outlive it.
class Renderer {
public:
    /// Takes over `renderer`.
    explicit Renderer(SDL_Renderer* renderer);

    Size outputSize() const;

    /// Draws and shows the list, unless it is the one on show; false when nothing was drawn.
    bool present(DrawList list, const Viewport& viewport);
    /// Draws the list and reads the viewport's pixels back.
    Bitmap capture(const DrawList& list, const Viewport& viewport);

    /// The output was spoilt: the next list is drawn whatever it holds.
    void invalidate() { m_shown.reset(); }
    void dropTextures();

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    /// A part of a picture at a size.
    struct TextureKey {
        std::uint64_t picture;
        PixelRect part;
        int width;
        int height;

        auto operator<=>(const TextureKey&) const = default;
    };

    struct TexturePart {
        SDL_Texture* texture = nullptr;
        PixelRect part;
    };

    void submit(const DrawList& list);
    void drawFill(const DrawItem& item, const PixelRect& target, const PixelRect& visible);
    void drawPicture(const DrawItem& item, const PixelRect& target);
    void drawTurnedPicture(const DrawItem& item);
    void drawQuad(const DrawItem& item, const TexturePart& source);
    TexturePart textureFor(const DrawItem& item, int width, int height);
    SDL_Texture* cachedTexture(const Bitmap& bitmap, const TextureKey& key);

    std::unique_ptr<SDL_Renderer, Destroy> m_renderer;
    bool m_isSoftware;
    LruCache<TextureKey, std::unique_ptr<SDL_Texture, Destroy>> m_textures;
    Viewport m_viewport;
    std::optional<DrawList> m_shown;
};

} // namespace engine
