#pragma once

#include "Engine/scene/Node.h"

namespace engine {

/// A node the size of the screen whose position is its bottom-left corner; it scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour. The colour's alpha, unlike the opacity, leaves the children alone.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = color::Clear) : m_fill(fill) {}

    Color fill() const { return m_fill; }
    void setFill(Color fill) { change(m_fill, fill); }

protected:
    void draw(Canvas& canvas) override;

private:
    Color m_fill;
};

/// A layer that blends from one colour at its top to another at its bottom.
class GradientLayer : public Layer {
public:
    GradientLayer(Color top, Color bottom) : m_top(top), m_bottom(bottom) {}

protected:
    void draw(Canvas& canvas) override;

private:
    Color m_top;
    Color m_bottom;
};

} // namespace engine
