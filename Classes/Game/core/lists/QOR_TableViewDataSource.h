#pragma once

#include "Game/core/lists/UnitSource.h"

/// A table's source over a vector that its user keeps, and may change between reloads.
///
///     m_source.setUnitSize(MailCell::getNodeSize());
///     m_source.setCreateUnit([](const RefPtr<Mail>& mail, int) { return make<MailCell>(mail); });
///     m_table = addTableView(*m_pContainer, m_source);
template <class Row>
class QOR_TableViewDataSource : public RowSource<Row> {
public:
    /// Without rows until `setRows`: a window does not know its controller yet while it is constructed.
    QOR_TableViewDataSource() = default;
    explicit QOR_TableViewDataSource(const std::vector<Row>& rows) : m_rows(&rows) {}
    explicit QOR_TableViewDataSource(std::vector<Row>&&) = delete;

    void setRows(const std::vector<Row>& rows) { m_rows = &rows; }
    void setRows(std::vector<Row>&&) = delete;
    const std::vector<Row>& rows() const override { return m_rows ? *m_rows : kNoRows; }

private:
    static inline const std::vector<Row> kNoRows;

    const std::vector<Row>* m_rows = nullptr;
};
