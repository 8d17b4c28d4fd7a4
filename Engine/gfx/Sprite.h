#pragma once

#include "Engine/gfx/Canvas.h"
#include "Engine/scene/Node.h"

#include <array>

namespace engine {

/// Row-major; multiplies (red, green, blue, alpha).
using ColorMatrix = std::array<float, 16>;

/// Shows a picture, anchored at its centre. It takes the picture's size, unless it was given one: then every
/// picture is scaled to fit that box, so that a layout keeps its shape whatever the code puts in.
class Sprite : public Node {
public:
    enum class Fit { Contain, Cover, Stretch };

    Sprite();
    explicit Sprite(std::string_view name);
    explicit Sprite(RefPtr<Picture> picture);

    const RefPtr<Picture>& picture() const;
    /// A missing picture is an error line and false, and leaves the sprite as it was.
    bool setPicture(std::string_view name);
    /// Null shows nothing.
    void setPicture(RefPtr<Picture> picture);

    void setSize(Size box) override;
    void setFit(Fit fit);
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);
    void setBlend(Blend blend);
    void setColorMatrix(const ColorMatrix& matrix);
    void setGrey(bool grey);
};

} // namespace engine
