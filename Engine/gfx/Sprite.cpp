/*
 * Draws a picture into the node's box, optionally through a colour matrix. The setters only record
 * state: the filtered copy is made in the next draw that needs it and kept until the picture or
 * matrix is set again. Until setSize is called, the node takes on the size of each picture it is
 * given.
 */
#include "Engine/gfx/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

constexpr ColorMatrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr ColorMatrix kGrey{0.3f, 0.59f, 0.11f, 0, 0.3f, 0.59f, 0.11f, 0, 0.3f, 0.59f, 0.11f, 0, 0, 0, 0, 1};

/// The largest rectangle of the given shape in the middle of `box`.
Rect fitInside(Size shape, Size box)
{
    // The smaller ratio wins: 100x50 in a box of 60x60 is scaled by 0.6 to 60x30, at (0, 15). The
    // shape must not be empty, since its sides are divisors.
    const Size size = shape * std::min(box.width / shape.width, box.height / shape.height);
    return {box.center() - size.center(), size};
}

} // namespace

Sprite::Sprite()
{
    setAnchor(anchor::Center);
}

Sprite::Sprite(std::string_view name) : Sprite(pictures::get(name)) {}

Sprite::Sprite(RefPtr<Picture> picture) : Sprite()
{
    setPicture(std::move(picture));
}

bool Sprite::setPicture(std::string_view name)
{
    const RefPtr<Picture> picture = pictures::get(name);
    if (picture)
        setPicture(picture);
    return bool(picture);
}

void Sprite::setPicture(RefPtr<Picture> picture)
{
    if (picture != m_picture)
        markChanged();
    m_picture = std::move(picture);
    m_filtered = nullptr;
    // The base method is called because the sprite's own setSize would set m_hasBox and fix the
    // size for good.
    if (!m_hasBox)
        Node::setSize(m_picture ? m_picture->size() : Size());
}

void Sprite::setSize(Size box)
{
    m_hasBox = true;
    Node::setSize(box);
}

void Sprite::setColorMatrix(const ColorMatrix& matrix)
{
    // The identity is stored as no matrix, so draw uses the picture itself without a filtered
    // copy.
    const std::optional<ColorMatrix> shown = matrix == kIdentity ? std::nullopt : std::optional(matrix);
    if (shown != m_matrix)
        markChanged();
    m_matrix = shown;
    m_filtered = nullptr;
}

void Sprite::setGrey(bool grey)
{
    setColorMatrix(grey ? kGrey : kIdentity);
}

bool Sprite::isGrey() const
{
    return m_matrix == kGrey;
}

void Sprite::draw(Canvas& canvas)
{
    if (!m_picture || m_picture->size().isEmpty() || size().isEmpty())
        return;
    if (m_matrix && !m_filtered)
        m_filtered = m_picture->filtered(*m_matrix);

    // Cover fits the box's shape inside the picture and so crops it: a square box shows the middle
    // 100x100 of a 200x100 picture.
    const Rect source = m_fit == Fit::Cover ? fitInside(size(), m_picture->size()) : Rect{{}, m_picture->size()};
    Rect target = m_fit == Fit::Contain ? fitInside(m_picture->size(), size()) : Rect{{}, size()};
    if (m_flipX)
        target = {{target.right(), target.bottom()}, {-target.size.width, target.size.height}};
    if (m_flipY)
        target = {{target.left(), target.top()}, {target.size.width, -target.size.height}};
    canvas.picture(m_matrix ? m_filtered : m_picture, source, target, color::White, m_blend);
}

} // namespace engine
