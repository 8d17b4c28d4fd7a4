/*
 * Gives layers the screen's size at construction and paints their whole area with one colour or a
 * gradient.
 */
#include "Engine/scene/Layer.h"

#include "Engine/gfx/Canvas.h"
#include "Engine/scene/Scenes.h"

namespace engine {

Layer::Layer()
{
    Node::setSize(screenSize());
    setAnchor(anchor::Center);
    setIgnoresAnchor(true);
}

void ColorLayer::draw(Canvas& canvas)
{
    canvas.fill({{}, size()}, m_fill);
}

void GradientLayer::draw(Canvas& canvas)
{
    canvas.gradient({{}, size()}, m_top, m_bottom);
}

} // namespace engine
