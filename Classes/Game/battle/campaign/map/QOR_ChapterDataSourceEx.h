/*
 * Feeds the map's table with the pages of one list, cut off at an optional maximum.
 */
#pragma once

#include "Game/battle/campaign/config/QOR_ChapterPageList.h"
#include "Game/core/lists/UnitSource.h"

/// The map's table source: the first pages of one difficulty.
class QOR_ChapterDataSourceEx : public RowSource<RefPtr<QOR_ChapterPage>> {
public:
    explicit QOR_ChapterDataSourceEx(RefPtr<QOR_ChapterPageList> list) : m_list(std::move(list)) {}

    /// 0 shows all pages.
    void setMaxCount(std::size_t count) { m_maxCount = count; }

    // Reads through the list without a check, so it must not be null.
    const RefList<QOR_ChapterPage>& rows() const override { return m_list->getPages(); }
    // With 10 pages, a maximum of 4 gives 4 cells and 20 gives 10.
    std::size_t cellCount() override { return m_maxCount == 0 ? rows().size() : std::min(m_maxCount, rows().size()); }

private:
    RefPtr<QOR_ChapterPageList> m_list;
    std::size_t m_maxCount = 0;
};
