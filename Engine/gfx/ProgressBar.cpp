/*
 * Draws a picture as a bar in three pieces, ends that scale with the height and a middle that
 * takes up the remaining length, cut off at the right where the percentage ends.
 */
#include "Engine/gfx/ProgressBar.h"

#include "Engine/gfx/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

ProgressBar::ProgressBar(RefPtr<Picture> picture) : m_picture(std::move(picture))
{
    setAnchor(anchor::Center);
    if (m_picture)
        Node::setSize(m_picture->size());
}

void ProgressBar::setPercent(float percent)
{
    // Clamping alone would let not-a-number through, as every comparison with it is false.
    change(m_percent, std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f));
}

void ProgressBar::draw(Canvas& canvas)
{
    if (!m_picture || size().isEmpty() || m_picture->size().isEmpty())
        return;
    // Only the middle is stretched, so that round ends stay round on a bar of any length.
    const Size whole = m_picture->size();
    const float sourceEnd = std::floor(std::min(whole.height / 2, whole.width / 3));
    // The cap of a third keeps the ends from overlapping on a short bar.
    const float end = std::min(sourceEnd * size().height / whole.height, size().width / 3);
    const std::array sourceXs{0.f, sourceEnd, whole.width - sourceEnd, whole.width};
    const std::array xs{0.f, end, size().width - end, size().width};
    const float filled = size().width * m_percent / 100;
    for (std::size_t part = 0; part < 3; ++part) {
        const float width = std::min(filled, xs[part + 1]) - xs[part];
        // Also skips ends of no width, which would divide by zero below.
        if (width <= 0)
            continue;
        // A piece partly filled shows the same share of its source: with a 120 by 20 picture on a
        // 300 by 20 bar at 50 percent, the middle shows 140 of 280, so 50 of its 100 source units.
        const float sourceWidth = (sourceXs[part + 1] - sourceXs[part]) * width / (xs[part + 1] - xs[part]);
        canvas.picture(m_picture, {{sourceXs[part], 0}, {sourceWidth, whole.height}},
                       {{xs[part], 0}, {width, size().height}});
    }
}

} // namespace engine
