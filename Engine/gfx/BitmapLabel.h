#pragma once

#include "Engine/scene/Node.h"

#include <string>

namespace engine {

/// One line of text made of pictures, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    /// `font` names a file of lines "character picture-name".
    explicit BitmapLabel(std::string_view font, std::string_view text = {});

    const std::string& text() const;
    void setText(std::string_view text);
};

} // namespace engine
