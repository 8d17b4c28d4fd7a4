#pragma once

#include "Engine/scene/Node.h"

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A text in the game's font, anchored at its centre. Its size is valid as soon as anything is set.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, float fontSize = 24);

    const std::string& text() const;
    /// Virtual so that a text field can tell what was typed from what it shows.
    virtual void setText(std::string_view text);

    float fontSize() const;
    void setFontSize(float size);
    void setBold(bool bold);
    Color textColor() const;
    void setTextColor(Color color);
    /// A width of 0 removes it.
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);

    /// Wraps the lines at the box's width, also inside a long word and between CJK characters. A height of 0
    /// lets the label grow with its text; a width of 0 does not wrap.
    void setBox(Size box);
    Size box() const;
    void setAlign(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Shrinks a text that would be wider, in place of letting it run into its neighbours. 0 is no limit.
    void setMaxWidth(float width);
};

} // namespace engine
