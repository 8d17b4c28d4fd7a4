#pragma once

#include "Engine/gfx/Canvas.h"
#include "Engine/scene/Node.h"

namespace engine {

/// Shows a picture, anchored at its centre. It takes the picture's size, unless it was given one: then every
/// picture is scaled to fit that box, so that a layout keeps its shape whatever the code puts in.
class Sprite : public Node {
public:
    enum class Fit { Contain, Cover, Stretch };

    Sprite();
    explicit Sprite(std::string_view name);
    explicit Sprite(RefPtr<Picture> picture);

    const RefPtr<Picture>& picture() const { return m_picture; }
    /// A missing picture is an error line and false, and leaves the sprite as it was.
    bool setPicture(std::string_view name);
    /// Null shows nothing.
    void setPicture(RefPtr<Picture> picture);

    void setSize(Size box) override;
    void setFit(Fit fit) { change(m_fit, fit); }
    void setFlipX(bool flipped) { change(m_flipX, flipped); }
    void setFlipY(bool flipped) { change(m_flipY, flipped); }
    void setBlend(Blend blend) { change(m_blend, blend); }
    void setColorMatrix(const ColorMatrix& matrix);
    void setGrey(bool grey);
    bool isGrey() const;

protected:
    void draw(Canvas& canvas) override;

private:
    RefPtr<Picture> m_picture;
    RefPtr<Picture> m_filtered;
    std::optional<ColorMatrix> m_matrix;
    Fit m_fit = Fit::Contain;
    Blend m_blend = Blend::Alpha;
    bool m_hasBox = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
