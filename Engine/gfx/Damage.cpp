/*
 * Compares two frames by hashes kept for square tiles and returns the changed tiles as merged
 * rectangles. A frame runs from `beginFrame` through calls of `add` and `hide`, topmost content
 * first, to `endFrame`, which swaps the frame's hashes into the place of the last one's. Without a
 * last frame to compare with, the whole output counts as changed.
 */
#include "Engine/gfx/Damage.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kTileSide = 32;

int tilesFor(int pixels)
{
    return (pixels + kTileSide - 1) / kTileSide;
}

// A common height of 0 counts, so patches stacked edge to edge join when they share columns.
// Patches that meet only at a side or a corner stay apart.
bool touch(const PixelRect& a, const PixelRect& b)
{
    const PixelRect common = a.intersection(b);
    return common.width > 0 && common.height >= 0;
}

PixelRect around(const PixelRect& a, const PixelRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

void absorb(std::vector<PixelRect>& patches, PixelRect patch)
{
    const auto touches = [&patch](const PixelRect& other) { return touch(patch, other); };
    // Each union may reach patches that the smaller one did not, so the search starts over from
    // the beginning until nothing touches.
    for (auto other = patches.begin(); (other = std::ranges::find_if(patches, touches)) != patches.end();) {
        patch = around(patch, *other);
        patches.erase(other);
    }
    patches.push_back(patch);
}

} // namespace

void Damage::beginFrame(const PixelRect& output)
{
    // Tile indices mean other places once the output changes, so the old hashes cannot be
    // compared.
    if (std::exchange(m_output, output) != output)
        forget();
    m_columns = tilesFor(output.width);
    m_tiles.assign(std::size_t(m_columns) * tilesFor(output.height), 0);
    m_hidden.assign(m_tiles.size(), 0);
    m_hides = false;
}

void Damage::add(const PixelRect& area, std::uint64_t look)
{
    // Every tile that the area so much as grazes takes the look: x = 30 with width 40 ends at 70
    // and stirs columns 0, 1 and 2.
    const int columnsEnd = tilesFor(area.x + area.width);
    const int rowsEnd = tilesFor(area.y + area.height);
    const int columnsBegin = area.x / kTileSide;
    for (int row = area.y / kTileSide; row < rowsEnd; ++row) {
        const std::size_t first = std::size_t(row) * m_columns;
        std::uint64_t* const tiles = m_tiles.data() + first;
        for (int column = columnsBegin; column < columnsEnd; ++column)
            tiles[column] = combine(tiles[column], look);
        if (!m_hides)
            continue;
        std::uint64_t* const shown = m_shown.data() + first;
        const std::uint8_t* const hidden = m_hidden.data() + first;
        for (int column = columnsBegin; column < columnsEnd; ++column) {
            if (!hidden[column])
                shown[column] = combine(shown[column], look);
        }
    }
}

void Damage::hide(const PixelRect& area)
{
    if (area.isEmpty())
        return;
    // Until something hides, what is shown is all that was added.
    if (!std::exchange(m_hides, true))
        m_shown = m_tiles;
    // Only whole tiles; a tile at the output's edge is whole where it ends there.
    const auto firstTile = [](int from) { return (from + kTileSide - 1) / kTileSide; };
    // Rounds inwards, unlike `add`: from 30 to 70 only column 1 is whole. In an output 100 wide,
    // an area that ends at 100 also hides column 3, which is cut off there.
    const auto endTile = [](int to, int edge) { return to >= edge ? tilesFor(edge) : to / kTileSide; };
    const int columnsEnd = endTile(area.x + area.width, m_output.x + m_output.width);
    const int rowsEnd = endTile(area.y + area.height, m_output.y + m_output.height);
    for (int row = firstTile(area.y); row < rowsEnd; ++row) {
        for (int column = firstTile(area.x); column < columnsEnd; ++column)
            m_hidden[std::size_t(row) * m_columns + column] = 1;
    }
}

std::vector<PixelRect> Damage::endFrame()
{
    if (!m_hides)
        m_shown = m_tiles;
    // After the swaps `m_before` holds this frame and `m_tiles` the last one. The comparison below
    // works either way round, and `beginFrame` overwrites the old hashes.
    std::swap(m_tiles, m_before);
    std::swap(m_shown, m_shownBefore);
    if (m_tiles.empty())
        return {m_output};

    std::vector<PixelRect> patches;
    for (int row = 0; row < tilesFor(m_output.height); ++row) {
        const auto differs = [&](int column) {
            const std::size_t tile = std::size_t(row) * m_columns + column;
            return m_tiles[tile] != m_before[tile] && m_shown[tile] != m_shownBefore[tile];
        };
        for (int column = 0; column < m_columns; ++column) {
            const int first = column;
            while (column < m_columns && differs(column))
                ++column;
            // The last column and row may reach past the output, hence the intersection: at a
            // width of 100, the tile from 96 to 128 is cut to 4 pixels.
            const PixelRect run{first * kTileSide, row * kTileSide, (column - first) * kTileSide, kTileSide};
            if (!run.isEmpty())
                absorb(patches, run.intersection(m_output));
        }
    }
    return patches;
}

} // namespace engine
