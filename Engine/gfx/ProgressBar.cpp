#include "Engine/gfx/ProgressBar.h"

#include "Engine/gfx/Canvas.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(RefPtr<Picture> picture) : m_picture(std::move(picture))
{
    setAnchor(anchor::Center);
    if (m_picture)
        Node::setSize(m_picture->size());
}

void ProgressBar::setPercent(float percent)
{
    m_percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
}

void ProgressBar::draw(Canvas& canvas)
{
    const auto leftPart = [this](Size whole) { return Rect{{}, {whole.width * m_percent / 100, whole.height}}; };
    if (m_picture)
        canvas.picture(m_picture, leftPart(m_picture->size()), leftPart(size()));
}

} // namespace engine
