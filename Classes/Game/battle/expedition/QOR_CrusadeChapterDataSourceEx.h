#pragma once

#include "Game/battle/expedition/QOR_CrusadePageList.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"

/// The pages of the expedition's map as the cells of a table.
class QOR_CrusadeChapterDataSourceEx : public QOR_TableViewDataSource<RefPtr<QOR_CrusadePageData>> {
public:
    explicit QOR_CrusadeChapterDataSourceEx(RefPtr<QOR_CrusadePageList> pageList) : m_pageList(std::move(pageList))
    {
        setRows(m_pageList->getPages());
    }

    const QOR_CrusadePageList& getPageList() const { return *m_pageList; }

    /// 0 shows all pages.
    void setMaxCount(std::size_t count) { m_maxCount = count; }
    std::size_t cellCount() override { return m_maxCount == 0 ? rows().size() : std::min(rows().size(), m_maxCount); }

private:
    RefPtr<QOR_CrusadePageList> m_pageList;
    std::size_t m_maxCount = 0;
};
