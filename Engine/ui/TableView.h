#pragma once

#include "Engine/ui/ScrollView.h"

#include <map>
#include <optional>

namespace engine {

class TableView;

/// The holder of one row; its origin is the row's bottom-left corner.
class TableCell : public Node {
public:
    std::size_t index() const { return m_index; }

private:
    friend class TableView;

    std::size_t m_index = 0;
};

/// Tells a table what it shows.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual std::size_t cellCount() = 0;
    virtual Size cellSize(std::size_t index) = 0;
    /// Fills a cell that is coming into view. A reused cell still has the children of its last row.
    virtual void fillCell(TableCell& cell, std::size_t index) = 0;

private:
    friend class TableView;

    // A member and not a base: most sources are windows, which are tracked already.
    struct Life : Tracked {
    } m_sourceLife;
};

/// A scrolling list that builds only the cells in view, however its offset changes. A vertical table fills
/// bottom-up unless told otherwise (cell 0 is the lowest), and shows its top when new or reloaded.
class TableView : public ScrollView {
public:
    enum class FillOrder { BottomUp, TopDown };

    /// The table does not own its source, and builds no more cells once that is gone. It loads at once.
    TableView(TableSource* source, Size viewSize, Direction direction = Direction::Vertical,
              FillOrder order = FillOrder::BottomUp);

    /// Both reload.
    void setSource(TableSource* source);
    void setFillOrder(FillOrder order);

    /// Builds the visible cells, and only those, before it returns.
    void reload();
    /// Like `reload`, but the rows at the top stay where they are.
    void reloadInPlace();
    /// Fills one cell anew, if it is in view.
    void refreshCell(std::size_t index);
    /// Null for a cell that is out of view.
    TableCell* cellAt(std::size_t index) const;

    /// Called for a touch that ends on a cell without having dragged.
    void setCellTapListener(std::function<void(TableCell&)> listener) { m_cellTapListener = std::move(listener); }

    /// A table that shows its top goes on doing so; any other offset is kept.
    void setSize(Size viewSize) override;
    /// Reloads.
    void setDirection(Direction direction) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;
    void onOffsetChanged() override { updateCells(); }

private:
    /// The cells from `first` up to, and without, `end`.
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;

        bool contains(std::size_t index) const { return index >= first && index < end; }
    };

    TableSource* source() const { return m_sourceLife.expired() ? nullptr : m_source; }
    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    bool fillsDownwards() const { return !isHorizontal() && m_order == FillOrder::TopDown; }

    void startOver();
    void fitContainer();
    Range cellsIn(const Rect& area) const;
    Vec2 cellOrigin(std::size_t index) const;
    std::optional<std::size_t> indexAt(Vec2 world) const;
    void watchContainer();
    void updateCells();
    void recycleCellsOutside(Range kept);
    void recycleCell(std::size_t index);
    void buildCell(std::size_t index);

    TableSource* m_source = nullptr;
    std::weak_ptr<void> m_sourceLife;
    FillOrder m_order;
    /// How far from the start of the list each cell begins, and lastly where the list ends.
    std::vector<float> m_edges{0};
    std::map<std::size_t, RefPtr<TableCell>> m_cells;
    std::vector<RefPtr<TableCell>> m_spareCells;
    /// Counts the loads, so that a cell's building can tell that it has caused one.
    unsigned m_generation = 0;
    bool m_updating = false;
    bool m_outdated = false;
    std::optional<std::size_t> m_touchedIndex;
    std::function<void(TableCell&)> m_cellTapListener;
};

} // namespace engine
