/*
 * Lays runs of text out as rows of Label children. A change to the text or the wrap width discards
 * the labels, breaks the text anew and places the result, while a change to spacing or alignment
 * only moves the existing labels. Lines are broken on the joined characters of the runs, then cut
 * into one label for each stretch of a single run. m_lines refers to the same labels that are
 * children of the node, so the two must change together.
 */
#include "Engine/gfx/RichText.h"

#include "Engine/gfx/text/Font.h"
#include "Engine/gfx/text/Lines.h"

#include <algorithm>

namespace engine {
namespace {

Size sizeOf(const std::vector<RefPtr<Label>>& line)
{
    Size total;
    for (const RefPtr<Label>& piece : line)
        total = {total.width + piece->size().width, std::max(total.height, piece->size().height)};
    return total;
}

} // namespace

RichText::RichText()
{
    setAnchor(anchor::BottomLeft);
}

void RichText::append(std::vector<TextRun> runs)
{
    std::ranges::move(runs, std::back_inserter(m_runs));
    layOut();
}

void RichText::clear()
{
    m_runs.clear();
    layOut();
}

std::string RichText::plainText() const
{
    std::string whole;
    for (const TextRun& run : m_runs)
        whole += run.text;
    return whole;
}

void RichText::setWrapWidth(float width)
{
    m_wrapWidth = width;
    layOut();
}

void RichText::setLineSpacing(float spacing)
{
    m_lineSpacing = spacing;
    placeLines();
}

void RichText::setAlign(Align align)
{
    m_align = align;
    placeLines();
}

void RichText::layOut()
{
    // The exchange leaves m_lines empty, which breakIntoLines needs because it only appends.
    for (const auto& line : std::exchange(m_lines, {})) {
        for (const RefPtr<Label>& piece : line)
            piece->removeFromParent();
    }
    breakIntoLines();
    placeLines();
}

void RichText::breakIntoLines()
{
    // The runs are broken as one text, so that a word stays whole where its colour changes.
    std::u32string characters;
    std::vector<float> advances;
    // Runs parallel to characters and advances. The pointers lead into m_runs, which must not
    // change while they are in use.
    std::vector<const TextRun*> runOf;
    for (const TextRun& run : m_runs) {
        for (const char32_t character : text::decode(run.text)) {
            characters += character;
            advances.push_back(font::advance(character, run.fontSize, false));
            runOf.push_back(&run);
        }
    }
    // breakLines gives one line even for no characters, and runOf.size() - 1 would then wrap
    // round.
    if (characters.empty())
        return;

    for (const text::LineSpan& span : text::breakLines(characters, advances, m_wrapWidth)) {
        std::vector<RefPtr<Label>>& line = m_lines.emplace_back();
        // An empty line gets an empty piece, which gives it its height.
        std::size_t end = span.begin;
        do {
            const std::size_t begin = end;
            // After a final line feed the last line begins one past the end: "a\n" gives a span
            // from 2 to 2, and the clamp takes the run of character 1.
            const TextRun* run = runOf[std::min(begin, runOf.size() - 1)];
            while (end < span.end && runOf[end] == run)
                ++end;
            Label* piece = emplaceChild<Label>(text::encode(characters.substr(begin, end - begin)), run->fontSize);
            piece->setTextColor(run->color);
            piece->setAnchor(anchor::BottomLeft);
            line.push_back(piece);
        } while (end < span.end);
    }
}

void RichText::placeLines()
{
    // Spacing counts only between lines: three lines spaced by 4 start at 8.
    Size total(0, m_lines.empty() ? 0 : m_lineSpacing * (m_lines.size() - 1));
    for (const auto& line : m_lines) {
        const Size lineSize = sizeOf(line);
        total = {std::max(total.width, lineSize.width), total.height + lineSize.height};
    }
    if (m_wrapWidth > 0)
        total.width = m_wrapWidth;
    Node::setSize(total);

    // Heights count upwards from the bottom. Lines of 20 and 28 with a spacing of 4 make 52, so
    // the first sits at 32 and the second at 0.
    float top = total.height;
    for (const auto& line : m_lines) {
        const Size lineSize = sizeOf(line);
        Vec2 pen(alignedOffset(m_align, total.width - lineSize.width), top - lineSize.height);
        for (const RefPtr<Label>& piece : line) {
            piece->setPosition(pen);
            pen.x += piece->size().width;
        }
        top -= lineSize.height + m_lineSpacing;
    }
}

} // namespace engine
