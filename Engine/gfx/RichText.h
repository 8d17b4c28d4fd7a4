#pragma once

#include "Engine/gfx/Label.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    float fontSize = 24;
};

/// Runs of differently coloured text flowing as one paragraph, anchored at its bottom-left corner. A line feed
/// forces a break. Each line is as tall as its tallest run, and the node is as tall as its lines.
class RichText : public Node {
public:
    RichText();

    /// Appends the runs and lays the text out.
    void append(std::vector<TextRun> runs);
    void clear();
    const std::vector<TextRun>& runs() const;
    std::string plainText() const;

    /// The width at which lines break, which is then the node's width. With 0 the node is as wide as its text.
    void setWrapWidth(float width);
    void setLineSpacing(float spacing);
    void setAlign(Align align);

    /// The pieces of each laid-out line, top line first.
    const std::vector<std::vector<RefPtr<Label>>>& lines() const;
};

} // namespace engine
