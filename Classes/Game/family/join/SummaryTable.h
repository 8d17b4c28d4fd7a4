#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/family/guild/QOR_FamilySummaryData.h"

class QOR_FunctionFamily;

/// The families of the controller's last page or search, as join rows in a table that reads from the top.
class SummaryTable {
public:
    void create(Node& container, QOR_FunctionFamily& family, bool showApply);
    void reload();

private:
    QOR_TableViewDataSource<RefPtr<QOR_FamilySummaryData>> m_source;
    RefPtr<TableView> m_table;
};
