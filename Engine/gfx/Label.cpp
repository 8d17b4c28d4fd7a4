/*
 * Lays a text out into lines, turns each visible line into a picture and records it on the canvas.
 * Setters that affect measurements run `layOut`, which rebuilds the lines and the node's size at
 * once; those that affect only looks drop the pictures. Drawing first settles the pixel density,
 * then makes the pictures that are absent, so rasterising waits until a line is in view.
 */
#include "Engine/gfx/Label.h"

#include "Engine/gfx/Canvas.h"
#include "Engine/gfx/text/Font.h"
#include "Engine/gfx/text/LinePicture.h"
#include "Engine/gfx/text/Lines.h"
#include "Engine/scene/Scenes.h"

#include <algorithm>

namespace engine {
namespace {

// Caps the scale used for rasterising, and so the size of the pictures; text scaled up further is
// stretched.
constexpr float kSharpestScale = 4;

bool isInView(const Canvas& canvas, const Rect& rect, float margin)
{
    // Outline and shadow reach past the line's bounds, so a line just outside the view may still
    // show.
    const Rect widened{rect.origin - Vec2(margin, margin),
                       {rect.size.width + 2 * margin, rect.size.height + 2 * margin}};
    const Rect view = canvas.state().clip.value_or(Rect{{}, screenSize()});
    return !canvas.state().transform.bounds(widened).intersection(view).size.isEmpty();
}

} // namespace

float alignedOffset(Align align, float spare)
{
    return align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
}

Label::Label(std::string_view text, float fontSize) : m_text(text), m_style{.fontSize = fontSize}
{
    setAnchor(anchor::Center);
    layOut();
}

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float size)
{
    if (size == m_style.fontSize)
        return;
    m_style.fontSize = size;
    layOut();
}

void Label::setBold(bool bold)
{
    if (bold == m_style.bold)
        return;
    m_style.bold = bold;
    layOut();
}

void Label::setTextColor(Color color)
{
    if (color == m_style.color)
        return;
    m_style.color = color;
    forgetPictures();
}

void Label::setOutline(Color color, float width)
{
    m_style.outlineColor = color;
    // Widths of lines are measured without the outline, so no new layout is needed.
    m_style.outlineWidth = std::max(0.f, width);
    forgetPictures();
}

void Label::setShadow(Color color, Vec2 offset)
{
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
    forgetPictures();
}

void Label::setBox(Size box)
{
    if (box == m_box)
        return;
    m_box = box;
    layOut();
}

void Label::setAlign(Align horizontal, VerticalAlign vertical)
{
    // `lineBounds` reads the alignment afresh on each draw, so the lines and their pictures stay
    // valid.
    change(m_align, horizontal);
    change(m_verticalAlign, vertical);
}

void Label::setMaxWidth(float width)
{
    if (width == m_maxWidth)
        return;
    m_maxWidth = width;
    layOut();
}

Rect Label::lineBounds(std::size_t index) const
{
    const Size line = Size(m_lines.at(index).width, font::lineHeight(m_style.fontSize)) * m_shrink;
    // Negative when the text is taller than its box; in the middle it then overflows equally above
    // and below.
    const float spare = size().height - line.height * m_lines.size();
    const float above = m_verticalAlign == VerticalAlign::Top      ? 0
                        : m_verticalAlign == VerticalAlign::Middle ? spare / 2
                                                                   : spare;
    // With y up, the first line lies highest. In a height of 100, two lines of 20 set in the
    // middle leave 30 above, so they start at y = 50 and 30.
    return {{alignedOffset(m_align, size().width - line.width), size().height - above - line.height * (index + 1)},
            line};
}

void Label::layOut()
{
    markChanged();
    const std::u32string characters = text::decode(m_text);
    std::vector<float> advances;
    for (const char32_t character : characters)
        advances.push_back(font::advance(character, m_style.fontSize, m_style.bold));

    // The pictures go with the old lines, so the next draw rasterises them all.
    m_lines.clear();
    float widest = 0;
    for (const text::LineSpan& span : text::breakLines(characters, advances, m_box.width)) {
        m_lines.push_back({characters.substr(span.begin, span.end - span.begin), span.width});
        widest = std::max(widest, span.width);
    }
    // Wrapping comes first, at full size; the widest line then sets one factor for all. A widest
    // line of 300 under a limit of 200 gives 2/3.
    m_shrink = m_maxWidth > 0 && widest > m_maxWidth ? m_maxWidth / widest : 1;

    const float height = font::lineHeight(m_style.fontSize) * m_lines.size();
    Node::setSize({m_box.width > 0 ? m_box.width
                   : m_shrink < 1  ? m_maxWidth
                                   : widest,
                   m_box.height > 0 ? m_box.height : height * m_shrink});
}

void Label::forgetPictures()
{
    for (Line& line : m_lines) {
        // A line without a picture has nothing drawn that would have to be replaced.
        if (line.picture)
            markChanged();
        line.picture = nullptr;
    }
}

void Label::chooseDensity(const Canvas& canvas)
{
    // At rest the text is rasterised pixel for pixel. While its scale changes, one picture serves many frames.
    const float scale = std::min(canvas.state().transform.yAxis.length(), kSharpestScale);
    // A last scale of 0 means that none is known yet, so the first draw counts as rest and is
    // sharp at once.
    const bool isZooming = m_lastScale != 0 && std::abs(scale - m_lastScale) > 1e-4f;
    if (isZooming || m_lastScale == 0)
        m_lastScale = scale;
    // Once the scale stays, the next walk draws the text sharp again, whether or not anything else changes.
    if (isZooming)
        markChanged();

    // With a canvas density of 2 and no shrinking, zooming through 1.2 and 1.4 stays at density 2,
    // and 1.6 moves to 4. Resting at 1.6 gives 3.2.
    const float density = canvas.density() * m_shrink * (isZooming ? std::max(1.f, std::round(scale)) : m_lastScale);
    // Drawn anew at once, in this very walk.
    if (density != m_density) {
        m_density = density;
        // Not `forgetPictures`, which would mark the node as changed and ask for another walk.
        for (Line& line : m_lines)
            line.picture = nullptr;
    }
}

void Label::draw(Canvas& canvas)
{
    chooseDensity(canvas);
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        Line& line = m_lines[index];
        const Rect place = lineBounds(index);
        if (line.text.empty() || !isInView(canvas, place, m_style.overhang())) {
            // Frees the pictures of lines scrolled out of view; they are made again on return.
            line.picture = nullptr;
            continue;
        }
        if (!line.picture)
            line.picture = text::linePicture(line.text, m_style, m_density);
        if (!line.picture)
            continue;
        // The picture is made at the full font size, with the shrinking already in its density, so
        // it is scaled down here. Centring lets what exceeds the line spill evenly on both sides.
        const Size shown = line.picture->size() * m_shrink;
        canvas.picture(line.picture, {{}, line.picture->size()}, {place.center() - shown.center(), shown});
    }
}

} // namespace engine
