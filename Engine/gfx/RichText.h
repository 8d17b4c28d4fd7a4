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
    const std::vector<TextRun>& runs() const { return m_runs; }
    std::string plainText() const;

    /// The width at which lines break, which is then the node's width. With 0 the node is as wide as its text.
    void setWrapWidth(float width);
    void setLineSpacing(float spacing);
    void setAlign(Align align);

    /// The pieces of each laid-out line, top line first.
    const std::vector<std::vector<RefPtr<Label>>>& lines() const { return m_lines; }

private:
    void layOut();
    void breakIntoLines();
    void placeLines();

    std::vector<TextRun> m_runs;
    std::vector<std::vector<RefPtr<Label>>> m_lines;
    float m_wrapWidth = 0;
    float m_lineSpacing = 0;
    Align m_align = Align::Left;
};

} // namespace engine
