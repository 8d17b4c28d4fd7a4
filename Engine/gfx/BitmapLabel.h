#pragma once

#include "Engine/scene/Node.h"

#include <map>
#include <string>

namespace engine {

class Picture;

/// One line of text made of pictures, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    /// `font` names a file of lines "character picture-name".
    explicit BitmapLabel(std::string_view font, std::string_view text = {});

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

protected:
    void draw(Canvas& canvas) override;

private:
    std::map<char32_t, std::string> m_pictureNames;
    std::string m_text;
    std::vector<RefPtr<Picture>> m_glyphs;
};

} // namespace engine
