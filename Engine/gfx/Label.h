#pragma once

#include "Engine/gfx/text/TextStyle.h"
#include "Engine/scene/Node.h"

#include <string>

namespace engine {

class Picture;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How much of a line's spare width lies to its left.
float alignedOffset(Align align, float spare);

/// A text in the game's font, anchored at its centre. Its size is valid as soon as anything is set.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, float fontSize = 24);

    const std::string& text() const { return m_text; }
    /// Virtual so that a text field can tell what was typed from what it shows.
    virtual void setText(std::string_view text);

    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size);
    void setBold(bool bold);
    Color textColor() const { return m_style.color; }
    void setTextColor(Color color);
    /// A width of 0 removes it.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    /// Wraps the lines at the box's width, also inside a long word and between CJK characters. A height of 0
    /// lets the label grow with its text; a width of 0 does not wrap.
    void setBox(Size box);
    Size box() const { return m_box; }
    void setAlign(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Shrinks a text that would be wider, in place of letting it run into its neighbours. 0 is no limit.
    void setMaxWidth(float width);

    std::size_t lineCount() const { return m_lines.size(); }
    /// Where a line's text lies in the label's space. There is always at least one line.
    Rect lineBounds(std::size_t index) const;

protected:
    void draw(Canvas& canvas) override;

private:
    struct Line {
        std::u32string text;
        float width = 0;
        RefPtr<Picture> picture;
    };

    void layOut();
    void forgetPictures();
    void chooseDensity(const Canvas& canvas);

    std::string m_text;
    TextStyle m_style;
    Size m_box;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    float m_maxWidth = 0;
    std::vector<Line> m_lines;
    float m_shrink = 1;
    float m_density = 0;
    float m_lastScale = 0;
};

} // namespace engine
