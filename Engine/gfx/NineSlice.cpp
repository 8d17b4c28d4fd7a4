/*
 * Cuts a picture and the node's area into matching grids of three by three and draws each piece of
 * the one into its cell of the other. Setting a picture stores it and may size the node. The cuts
 * are kept nowhere: each draw works them out from the current size, picture and corner.
 */
#include "Engine/gfx/NineSlice.h"

#include "Engine/gfx/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

/// The edges of the three slices along one side.
using Cuts = std::array<float, 4>;

Cuts cut(float length, float corner)
{
    return {0, corner, length - corner, length};
}

Rect slice(const Cuts& xs, const Cuts& ys, int column, int row)
{
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

/// Whole points, and leaving a middle to stretch.
float usableCorner(float corner, float length)
{
    // At least one point stays between the two corners: a length of 10 allows (10 - 1) / 2 = 4.5,
    // so 4, and leaves 2. A length of 1 or less gives 0.
    return std::floor(std::max(0.f, std::min(corner, (length - 1) / 2)));
}

} // namespace

NineSlice::NineSlice()
{
    setAnchor(anchor::Center);
}

NineSlice::NineSlice(std::string_view name) : NineSlice()
{
    setPicture(name);
}

bool NineSlice::setPicture(std::string_view name)
{
    const RefPtr<Picture> picture = pictures::get(name);
    if (picture)
        setPicture(picture);
    return bool(picture);
}

void NineSlice::setPicture(RefPtr<Picture> picture)
{
    // Must come before the assignment below, as only the first picture may size the node, and only
    // while its size is still the default.
    if (picture && !m_picture && size() == Size())
        setSize(picture->size());
    if (picture != m_picture)
        markChanged();
    m_picture = std::move(picture);
}

void NineSlice::draw(Canvas& canvas)
{
    if (!m_picture || size().isEmpty())
        return;
    const Canvas::State& state = canvas.state();
    if (state.clip && state.transform.bounds({{}, size()}).intersection(*state.clip).size.isEmpty())
        return;
    const Size whole = m_picture->size();
    const float third = std::min(whole.width, whole.height) / 3;
    const Size wanted = m_corner.value_or(Size(third, third));
    const Size corner(usableCorner(wanted.width, whole.width), usableCorner(wanted.height, whole.height));

    // Both sides shrink alike, so that a round corner stays round.
    const float shrink = std::min(
        {1.f, size().width / std::max(1.f, 2 * corner.width), size().height / std::max(1.f, 2 * corner.height)});
    const Cuts sourceXs = cut(whole.width, corner.width);
    const Cuts sourceYs = cut(whole.height, corner.height);
    // Only the target's cuts shrink: corners of 20 in a width of 30 get 30 / 40 = 0.75, so 15 each
    // and no middle.
    const Cuts xs = cut(size().width, corner.width * shrink);
    const Cuts ys = cut(size().height, corner.height * shrink);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            canvas.picture(m_picture, slice(sourceXs, sourceYs, column, row), slice(xs, ys, column, row));
    }
}

} // namespace engine
