#pragma once

#include "Game/core/Ui.h"

/// The source of a table whose cells are all of one size and each hold one node, a unit, that the user makes.
class UnitSource : public engine::TableSource {
public:
    using SelectUnit = std::function<void(Node& unit)>;

    Size getUnitSize() const { return m_unitSize; }
    void setUnitSize(Size size) { m_unitSize = size; }
    /// Reversed, cell 0 shows the last row: a table that fills bottom-up then reads from the top.
    bool getReverse() const { return m_reverse; }
    void setReverse(bool reverse) { m_reverse = reverse; }

    /// How a unit is marked as the selected one.
    void setSelectUnit(SelectUnit select) { m_selectUnit = std::move(select); }
    void processSelectUnit(Node& unit) const;

    Size cellSize(std::size_t) override { return m_unitSize; }
    void fillCell(engine::TableCell& cell, std::size_t index) override;

private:
    virtual RefPtr<Node> createUnitAt(std::size_t row) = 0;

    Size m_unitSize;
    bool m_reverse = false;
    SelectUnit m_selectUnit;
};

/// A `UnitSource` over a vector of rows, mostly `RefPtr`s of records.
template <class Row>
class RowSource : public UnitSource {
public:
    /// `index` is the row's place in the vector, or -1 for a selected row that is shown apart.
    using CreateUnit = std::function<RefPtr<Node>(const Row& row, int index)>;

    void setCreateUnit(CreateUnit create) { m_createUnit = std::move(create); }
    void setUnitProc(SelectUnit select, CreateUnit create)
    {
        setSelectUnit(std::move(select));
        setCreateUnit(std::move(create));
    }
    /// Takes a copy of the row, because making a unit may change the vector.
    RefPtr<Node> createUnitByData(Row row, int index) const
    {
        return m_createUnit ? m_createUnit(row, index) : make<Node>();
    }

    const Row& getSelectData() const { return m_selected; }
    void setSelectData(Row row) { m_selected = std::move(row); }

    virtual const std::vector<Row>& rows() const = 0;
    std::size_t cellCount() override { return rows().size(); }

private:
    RefPtr<Node> createUnitAt(std::size_t row) override { return createUnitByData(rows()[row], int(row)); }

    CreateUnit m_createUnit;
    Row m_selected{};
};

/// Adds a table that fills `container`. The source must live as long as the table is on stage.
RefPtr<TableView> addTableView(Node& container, engine::TableSource& source,
                               TableView::FillOrder order = TableView::FillOrder::BottomUp,
                               engine::Direction direction = engine::Direction::Vertical);
