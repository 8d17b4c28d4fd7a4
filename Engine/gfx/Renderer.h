#pragma once

#include "Engine/gfx/Canvas.h"
#include "Engine/gfx/Damage.h"
#include "Engine/gfx/LruCache.h"

#include <deque>
#include <map>
#include <optional>

struct SDL_Renderer;
struct SDL_Surface;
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
///
/// A list that looks like the last one is not drawn. In software only the patches that changed are, and what is
/// upright is copied to the output from pixels kept once: the picture's own where it is shown at its own size.
/// What stays the same under a patch that keeps changing, such as the backdrop under a pulsing mark, is drawn from a
/// copy of its pixels once it has been drawn so in two frames running.
class Renderer {
public:
    /// Takes over `renderer`. A software renderer made for a surface draws on `target`, which must be that surface
    /// or null; one made for a window needs none.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    Size outputSize() const;

    /// Works out what must be drawn for the output to show the list; false when nothing must.
    bool prepare(DrawList list, const Viewport& viewport);
    /// Whether the output shows the last list prepared, in this viewport, so that the same list draws nothing.
    bool showsLastList(const Viewport& viewport) const { return viewport == m_viewport && m_damage.remembers(); }
    const DrawList& lastList() const { return m_list; }
    /// Has SDL draw what was prepared.
    void submit();
    /// Brings what was submitted to the window.
    void show();
    /// Draws the list and reads the viewport's pixels back.
    Bitmap capture(DrawList list, const Viewport& viewport);

    /// The output was spoilt: the next list is drawn whole, whatever it holds, and without copies of still patches.
    void invalidate()
    {
        m_damage.forget();
        m_composites.clear();
    }
    void dropTextures();

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
        void operator()(SDL_Surface* surface) const;
    };

    /// A part of a picture at a size, in a colour.
    struct TextureKey {
        std::uint64_t picture;
        PixelRect part;
        int width;
        int height;
        std::uint32_t tint;
        /// Copied to the output without SDL's texture.
        bool isStraight = false;
        /// Turned onto the output by a pass of our own, without SDL's texture.
        bool isTurned = false;

        auto operator<=>(const TextureKey&) const = default;
    };

    struct Texture {
        /// Null where software copies pixels to the output itself.
        std::unique_ptr<SDL_Texture, Destroy> handle;
        bool isOpaque = false;
        /// What software copies to the output; empty for the picture's own pixels.
        Bitmap copy;
        /// Where nothing shows through what software copies, in the copy's pixels or the picture's own.
        PixelRect opaque;
    };

    /// What to hand to SDL for a picture.
    struct Source {
        TextureKey key{};
        /// Null until it has been made.
        const Texture* texture = nullptr;
        PixelRect part;
        /// What is not in the texture already.
        Color tint;

        SDL_Texture* handle() const { return texture ? texture->handle.get() : nullptr; }
    };

    /// An item in pixels.
    struct Step {
        const DrawItem* item;
        PixelRect target;
        PixelRect visible;
        Source source;
        /// Equal for steps that draw the same pixels.
        std::uint64_t look = 0;
        /// Whether the last list drew it alike.
        bool isStill = false;
        /// What it hides, on the output, once its pixels have been made.
        std::optional<PixelRect> hides;

        /// Whether nothing shows through.
        bool isSolid() const;
        /// Where nothing shows through, on the output; empty when that is not known.
        PixelRect opaqueArea() const;
    };

    /// A patch's steps in `m_steps`, topmost first; those from `still` on lie still under the rest.
    struct Patch {
        PixelRect area;
        std::size_t first;
        std::size_t still;
        std::size_t end;
        /// Names what the still steps draw there; 0 when they are not worth a copy.
        std::uint64_t stillLook;
    };

    /// What the still steps of a patch drew, once they have been seen alike in two frames running.
    struct Composite {
        std::unique_ptr<SDL_Surface, Destroy> pixels;
        /// That drew it last.
        std::uint64_t frame = 0;
    };

    std::vector<Step> place(const DrawList& list) const;
    void findPatches(std::vector<Step>& placed);
    void planPatch(const PixelRect& patch, const std::vector<Step>& placed);
    /// Folds the translucent fills that lie straight on an opaque one at the bottom of a patch into it.
    void foldFills(std::size_t patchStart);
    void markStill(std::vector<Step>& placed);
    void drawSteps(std::size_t first, std::size_t end);
    /// Whether the patch's still part came from its copy.
    bool drawComposite(const Patch& patch);
    void keepComposite(const Patch& patch);
    Source sourceFor(const Step& step);
    const Texture* makeTexture(const Bitmap& bitmap, const TextureKey& key);
    /// The part of `bitmap` at the key's size, untinted.
    Bitmap scaledCopy(const Bitmap& bitmap, const TextureKey& key);
    void dropPassingTextures();

    void drawFill(const Step& step);
    void drawPicture(const Step& step);
    void drawStraight(const Step& step);
    /// What software draws on; null on a graphics card.
    SDL_Surface* output() const;
    void drawTurnedPicture(const Step& step);
    /// How SDL would be asked to turn the step's picture.
    struct Turning {
        /// Where it would lie upright.
        PixelRect place;
        double degrees;
        bool isMirrored;
    };
    Turning turningOf(const DrawItem& item) const;
    void turnBySdl(SDL_Texture* texture, const PixelRect& part, const Turning& turning, Color tint, Blend blend);
    void drawQuad(const Step& step);

    std::unique_ptr<SDL_Renderer, Destroy> m_renderer;
    bool m_isSoftware;
    SDL_Surface* m_target;
    LruCache<TextureKey, Texture> m_textures;
    /// The textures made for the last frame that was drawn.
    std::vector<TextureKey> m_newTextures;
    /// Untinted, the keys of the tinted copies made lately, with the frame that made each: a tint that changes at the
    /// same size, as in a fade or a pulse, starts from a kept untinted copy.
    std::map<TextureKey, std::uint64_t> m_tintedLately;
    Viewport m_viewport;
    Damage m_damage;
    DrawList m_list;
    std::vector<PixelRect> m_patches;
    /// Those of all patches, topmost first.
    std::vector<Step> m_steps;
    /// Fills that stand for several, for the steps of this frame.
    std::deque<DrawItem> m_folded;
    std::vector<Patch> m_plans;
    struct Seen {
        std::uint64_t look = 0;
        std::optional<PixelRect> hides;
    };
    /// The steps of the last list that was drawn, by look: a table with room to spare, where 0 marks a free slot.
    std::vector<Seen> m_lastSeen;
    LruCache<std::uint64_t, Composite> m_composites;
    /// Counts the lists submitted.
    std::uint64_t m_frame = 0;
};

} // namespace engine
