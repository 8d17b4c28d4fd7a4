#pragma once

#include "Engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// The holder of one row; its origin is the row's bottom-left corner.
class TableCell : public Node {
public:
    std::size_t index() const;
};

/// Tells a table what it shows.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual std::size_t cellCount() = 0;
    virtual Size cellSize(std::size_t index) = 0;
    /// Fills a cell that is coming into view. A reused cell still has the children of its last row.
    virtual void fillCell(TableCell& cell, std::size_t index) = 0;
};

/// A scrolling list that builds only the cells in view, however its offset changes. A vertical table fills
/// bottom-up unless told otherwise (cell 0 is the lowest), and shows its top when new or reloaded.
class TableView : public ScrollView {
public:
    enum class FillOrder { BottomUp, TopDown };

    /// The table does not own its source. It loads at once.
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
    void setCellTapListener(std::function<void(TableCell&)> listener);
};

} // namespace engine
