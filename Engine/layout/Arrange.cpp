/*
 * Measures columns and rows apart from each other: a lane is first as long as its largest child, a
 * grid then levels its lanes, and each child finds its two lanes from its index. Rows count from
 * the top, while the resulting corners are measured from the bottom, so heights are flipped at the
 * end.
 */
#include "Engine/layout/Arrange.h"

#include <algorithm>

namespace engine::layout {
namespace {

constexpr int kMiddle = 1;

/// The columns or the rows: stretches that lie one after another, from the left or from the top.
class Lanes {
public:
    /// Without a gap, a given length is shared out evenly.
    Lanes(std::vector<float> lengths, std::optional<float> gap, float given) : m_lengths(std::move(lengths))
    {
        // Three lanes in a given 300 become 100 each, whatever their children need. A single lane
        // takes the whole length even with a gap, as there is nothing to separate.
        if (given > 0 && (!gap || m_lengths.size() == 1))
            std::ranges::fill(m_lengths, given / float(m_lengths.size()));
        for (const float length : m_lengths) {
            m_starts.push_back(m_starts.empty() ? 0 : m_total + gap.value_or(0));
            m_total = m_starts.back() + length;
        }
        // The given length wins over the sum, so lanes with a gap stay packed at the start and may
        // end before or beyond it.
        if (given > 0)
            m_total = given;
    }

    float total() const { return m_total; }
    /// Where something starts in a lane: at its start, middle or end for an `alignment` of 0, 1 or 2.
    float place(std::size_t lane, float length, int alignment) const
    {
        // A child of 40 in a lane of 100 that starts at 50 goes to 80 when centred: 50 + 60 * 1 /
        // 2.
        return m_starts[lane] + (m_lengths[lane] - length) * float(alignment) / 2;
    }

private:
    std::vector<float> m_lengths;
    std::vector<float> m_starts;
    float m_total = 0;
};

std::size_t columnCount(const Element& element, std::size_t children)
{
    return element.kind == Kind::Row ? children : std::min(children, std::size_t(element.get(Attr::Columns, 1)));
}

} // namespace

Arrangement arrange(const Element& element, Size given, std::span<const Size> children)
{
    if (children.empty())
        return {given};

    const std::size_t columnTotal = columnCount(element, children.size());
    std::vector<float> widths(columnTotal);
    // Rounded up, so that a last row that is not full still counts: 7 children in 3 columns make 3
    // rows.
    std::vector<float> heights((children.size() + columnTotal - 1) / columnTotal);
    for (std::size_t i = 0; i < children.size(); ++i) {
        widths[i % columnTotal] = std::max(widths[i % columnTotal], children[i].width);
        heights[i / columnTotal] = std::max(heights[i / columnTotal], children[i].height);
    }
    if (element.kind == Kind::Grid) {
        std::ranges::fill(widths, std::ranges::max(widths));
        std::ranges::fill(heights, std::ranges::max(heights));
    }

    const Vec2* gap = element.find<Vec2>(Attr::Gap);
    const Lanes columns(std::move(widths), gap ? std::optional(gap->x) : std::nullopt, given.width);
    const Lanes rows(std::move(heights), gap ? std::optional(gap->y) : std::nullopt, given.height);
    Arrangement result{{columns.total(), rows.total()}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto [width, height] = children[i];
        const float left = columns.place(i % columnTotal, width, element.get(Attr::Align, kMiddle));
        const float fromTop = rows.place(i / columnTotal, height, element.get(Attr::VerticalAlign, kMiddle));
        // In a total of 100, a child 30 high that starts 10 from the top has its bottom at 60.
        result.corners.emplace_back(left, rows.total() - fromTop - height);
    }
    return result;
}

} // namespace engine::layout
