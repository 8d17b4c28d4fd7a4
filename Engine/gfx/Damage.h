#pragma once

#include "Engine/gfx/Bitmap.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Finds the parts of the output that differ from the last frame. The output is cut into tiles, and each tile keeps
/// a hash of all that is drawn on it, in order, and one of what is not hidden there. A tile differs when both do:
/// what changes where it is hidden changes nothing, and nor does learning that something hides it.
class Damage {
public:
    /// Stirs `value` into `hash`.
    static std::uint64_t combine(std::uint64_t hash, std::uint64_t value)
    {
        constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
        hash = (hash ^ value) * kGoldenRatio;
        return hash ^ hash >> 32;
    }

    void beginFrame(const PixelRect& output);
    /// `area` lies inside the output. Equal `look`s must draw equal pixels.
    void add(const PixelRect& area, std::uint64_t look);
    /// Nothing added after this shows in the tiles that lie wholly inside `area`. From the top, then.
    void hide(const PixelRect& area);
    /// Rectangles that do not overlap and that cover every change.
    std::vector<PixelRect> endFrame();

    /// Whether the last frame is known, so that the next can be told from it.
    bool remembers() const { return !m_before.empty(); }
    /// The next frame differs everywhere.
    void forget()
    {
        m_before.clear();
        m_shownBefore.clear();
    }

private:
    PixelRect m_output;
    int m_columns = 0;
    std::vector<std::uint64_t> m_tiles;
    std::vector<std::uint64_t> m_before;
    std::vector<std::uint64_t> m_shown;
    std::vector<std::uint64_t> m_shownBefore;
    /// Bytes, not bits: `add` reads them for every tile of every step.
    std::vector<std::uint8_t> m_hidden;
    /// Whether anything hid tiles in this frame; until then `m_shown` is not kept.
    bool m_hides = false;
};

} // namespace engine
