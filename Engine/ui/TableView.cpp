/*
 * Shows a source's rows in reused cells and builds only those in view. startOver sums the cell
 * sizes into m_edges, from which cellsIn finds the visible range and cellOrigin the positions;
 * updateCells then recycles what has left that range and builds what is missing. A timer repeats
 * this, which also catches moves made by the container's actions. The source may reload the table
 * while it fills a cell, so m_generation and m_outdated tell the work in progress that it is void.
 */
#include "Engine/ui/TableView.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// A source that reloads whenever it is asked for a cell must not hang the frame.
constexpr int kMaxRestartsPerUpdate = 8;

/// Less of a cell than this in view is rounding.
constexpr float kSliver = 0.05f;

/// The container moves by touch, by its own actions or by a call in some frame, so the watch asks for no frames.
constexpr Timing kWatching = Timing::everyFrame().passively();

// Searches the whole subtree, since a control that claimed the touch may sit at any depth inside a
// cell.
bool hasSwallowedTouch(const Node& node)
{
    return (node.touchMode() == TouchMode::Swallow && touches::isClaimedBy(node)) ||
           std::ranges::any_of(node.children(), [](const auto& child) { return hasSwallowedTouch(*child); });
}

} // namespace

TableView::TableView(TableSource* source, Size viewSize, Direction direction, FillOrder order)
    : ScrollView(viewSize, direction), m_order(order)
{
    startTimer(&TableView::watchContainer, kWatching);
    setSource(source);
}

void TableView::setSource(TableSource* source)
{
    m_source = source;
    m_sourceLife = source ? source->m_sourceLife.life() : std::weak_ptr<void>();
    // Another source's cells hold children that this one does not know.
    recycleCellsOutside({});
    // The shown cells have just been moved into the pool, so this drops them too.
    m_spareCells.clear();
    reload();
}

void TableView::setFillOrder(FillOrder order)
{
    m_order = order;
    reload();
}

void TableView::setDirection(Direction direction)
{
    if (direction == this->direction())
        return;
    ScrollView::setDirection(direction);
    reload();
}

void TableView::setSize(Size viewSize)
{
    // Asked before the resize, because the top offset depends on the view's height. With content
    // of 1000, growing the view from 400 to 500 moves the top from -600 to -500.
    const bool showsTop = offset() == topOffset();
    ScrollView::setSize(viewSize);
    fitContainer();
    moveContainer(showsTop ? topOffset() : offset());
}

void TableView::reload()
{
    startOver();
    scrollToTop();
}

void TableView::reloadInPlace()
{
    // The distance from the top is what stays. In a view 400 high, offset -500 in content of 1000
    // is 100 from the top; if the content grows to 1200, it becomes -700. Clamping covers content
    // that shrank.
    const Vec2 fromTop = offset() - topOffset();
    startOver();
    moveContainer(clamped(topOffset() + fromTop));
}

void TableView::startOver()
{
    ++m_generation;
    m_touchedIndex.reset();
    recycleCellsOutside({});

    // One entry more than there are cells: sizes 50, 30 and 40 give 0, 50, 80, 120, and cell i
    // lies between entries i and i + 1. The leading 0 keeps back() valid without cells, and
    // negative sizes count as 0 so that the edges stay sorted for the searches.
    m_edges.assign(1, 0);
    const std::size_t count = source() ? source()->cellCount() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Size cell = source()->cellSize(index);
        m_edges.push_back(m_edges.back() + std::max(0.0f, isHorizontal() ? cell.width : cell.height));
    }
    fitContainer();
}

void TableView::fitContainer()
{
    setContentSize(isHorizontal() ? Size{m_edges.back(), size().height} : Size{size().width, m_edges.back()});
}

void TableView::refreshCell(std::size_t index)
{
    // The edges are not summed again, so a cell whose size has changed needs a reload.
    recycleCell(index);
    updateCells();
}

TableCell* TableView::cellAt(std::size_t index) const
{
    const auto found = m_cells.find(index);
    return found == m_cells.end() ? nullptr : found->second.get();
}

TableView::Range TableView::cellsIn(const Rect& area) const
{
    float from = isHorizontal() ? area.left() : area.bottom();
    const float length = isHorizontal() ? area.size.width : area.size.height;
    // Edges count from the first cell, which is at the top here, so the area is measured from the
    // other end.
    if (fillsDownwards())
        from = m_edges.back() - from - length;
    const auto starts = std::span(m_edges).first(m_edges.size() - 1);
    const auto ends = std::span(m_edges).subspan(1);
    // The first cell ending after the area's start, and the first one starting at or after its
    // end. With edges 0, 50, 80, 120, an area from 60 to 90 gives 1 and 3, which means cells 1 and
    // 2.
    return {static_cast<std::size_t>(std::ranges::upper_bound(ends, from + kSliver) - ends.begin()),
            static_cast<std::size_t>(std::ranges::lower_bound(starts, from + length - kSliver) - starts.begin())};
}

Vec2 TableView::cellOrigin(std::size_t index) const
{
    if (isHorizontal())
        return {m_edges[index], 0};
    // A position is the cell's bottom, hence the edge at its far end: a first cell of 50 in
    // content of 120 sits at y 70.
    return {0, fillsDownwards() ? m_edges.back() - m_edges[index + 1] : m_edges[index]};
}

void TableView::onEnter()
{
    startTimer(&TableView::watchContainer, kWatching);
}

void TableView::watchContainer()
{
    // Starting anew puts this timer behind the container's actions, so that no frame shows a gap.
    if (container().hasActions())
        startTimer(&TableView::watchContainer, kWatching);
    updateCells();
}

void TableView::updateCells()
{
    // Filling a cell may reload or scroll the table. The call further out then starts again.
    m_outdated = true;
    // A nested call only leaves m_outdated set, which ends the pass of the outer call and starts
    // another.
    if (std::exchange(m_updating, true))
        return;
    // Keeps the table alive if the source lets go of it while filling a cell.
    const RefPtr<TableView> self = this;
    for (int pass = 0; pass <= kMaxRestartsPerUpdate && std::exchange(m_outdated, false); ++pass) {
        const Range visible = cellsIn({-offset(), size()});
        recycleCellsOutside(visible);
        for (std::size_t index = visible.first; index < visible.end && !m_outdated; ++index) {
            if (!m_cells.contains(index))
                buildCell(index);
        }
    }
    m_updating = false;
}

void TableView::recycleCellsOutside(Range kept)
{
    // The cells are ordered by index and the kept range has no holes, so trimming both ends is
    // enough. An empty range recycles them all.
    while (!m_cells.empty() && !kept.contains(m_cells.begin()->first))
        recycleCell(m_cells.begin()->first);
    while (!m_cells.empty() && !kept.contains(m_cells.rbegin()->first))
        recycleCell(m_cells.rbegin()->first);
}

void TableView::recycleCell(std::size_t index)
{
    const auto entry = m_cells.extract(index);
    if (!entry)
        return;
    entry.mapped()->detach();
    m_spareCells.push_back(entry.mapped());
}

void TableView::buildCell(std::size_t index)
{
    // The source's rows may have dwindled since the last load.
    if (!source() || index >= source()->cellCount())
        return;
    if (m_spareCells.empty())
        m_spareCells.push_back(make<TableCell>());
    // Out of the pool before the source sees it, so that a source set during fillCell cannot clear
    // it away.
    const RefPtr<TableCell> cell = std::move(m_spareCells.back());
    m_spareCells.pop_back();
    cell->m_index = index;
    cell->setSize(source()->cellSize(index));
    cell->setPosition(cellOrigin(index));

    const unsigned generation = m_generation;
    source()->fillCell(*cell, index);
    // A reload during fillCell made this index and position stale, so the cell is neither shown
    // nor pooled.
    if (generation != m_generation)
        return;
    m_cells[index] = cell;
    container().addChild(cell);
}

std::optional<std::size_t> TableView::indexAt(Vec2 world) const
{
    for (const auto& [index, cell] : m_cells) {
        if (cell->containsWorldPoint(world))
            return index;
    }
    return std::nullopt;
}

bool TableView::onTouchBegan(const Touch& touch)
{
    // Without an index onTouchEnded reports no tap. That is so for a finger catching a coasting
    // list and for a touch claimed by a control in a cell.
    m_touchedIndex = isCoasting() || hasSwallowedTouch(container()) ? std::nullopt : indexAt(touch.position);
    return ScrollView::onTouchBegan(touch);
}

void TableView::onTouchEnded(const Touch& touch)
{
    // Read first, because the base class ends the drag.
    const bool isTap = !isDragging();
    ScrollView::onTouchEnded(touch);
    // The finger has to lift over the cell it went down on. A reload in between, even from the
    // scroll listener called just above, has reset the index and so cancels the tap.
    if (!isTap || !m_touchedIndex || m_touchedIndex != indexAt(touch.position))
        return;
    // Not null, as indexAt has just found this index among the cells. The reference keeps the cell
    // alive if the listener reloads the table.
    const RefPtr<TableCell> cell = cellAt(*m_touchedIndex);
    if (const auto listener = m_cellTapListener)
        listener(*cell);
}

} // namespace engine
