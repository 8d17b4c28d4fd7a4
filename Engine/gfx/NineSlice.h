#pragma once

#include "Engine/gfx/Picture.h"
#include "Engine/scene/Node.h"

#include <optional>

namespace engine {

/// A picture stretched to any size with its corners kept, anchored at its centre. Corners shrink when the node
/// is too small for them.
class NineSlice : public Node {
public:
    NineSlice();
    /// Takes the picture's size until it is given one.
    explicit NineSlice(std::string_view name);

    const RefPtr<Picture>& picture() const { return m_picture; }
    /// Keeps the node's size. A missing picture is an error line and false.
    bool setPicture(std::string_view name);
    void setPicture(RefPtr<Picture> picture);
    /// The size of each corner; by default a third of the picture's shorter side.
    void setCorner(Size corner) { change(m_corner, corner); }

protected:
    void draw(Canvas& canvas) override;

private:
    RefPtr<Picture> m_picture;
    std::optional<Size> m_corner;
};

} // namespace engine
