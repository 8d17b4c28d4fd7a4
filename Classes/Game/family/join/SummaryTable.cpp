/*
 * Builds a table of family rows from the controller's summary list. The source gets its rows, cell
 * size and row factory before the table is added over it; a reload before that does nothing.
 */
#include "Game/family/join/SummaryTable.h"

#include "Game/core/helper/Fitting.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/join/QOR_LayerFamilyJoinItem.h"

void SummaryTable::create(Node& container, QOR_FunctionFamily& family, bool showApply)
{
    NSGameHelper::adjustScrollNode(&container);
    const Size cell = QOR_LayerFamilyJoinItem::getNodeSize();
    m_source.setRows(family.getSummaryList());
    m_source.setUnitSize(cell);
    // The table fills from the bottom, so the last row of the list goes lowest.
    m_source.setReverse(true);
    // The lambda holds the controller by reference, so the controller must outlive this source. A
    // summary for which no row can be made gets an empty node instead of null.
    m_source.setCreateUnit(
        [&family, showApply, cell](const RefPtr<QOR_FamilySummaryData>& summary, int) -> RefPtr<Node> {
            auto row = QOR_LayerFamilyJoinItem::create(summary);
            if (!row)
                return make<Node>();
            row->setFunctionFamily(&family);
            row->setShowApply(showApply);
            row->setPosition({cell.width / 2, cell.height / 2});
            row->setTag(int(summary->getFamilyID()));
            return row;
        });
    m_table = addTableView(container, m_source);
}

void SummaryTable::reload()
{
    if (m_table)
        m_table->reload();
}
