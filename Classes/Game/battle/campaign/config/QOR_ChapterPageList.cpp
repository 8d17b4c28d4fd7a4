/*
 * Builds the pages of one difficulty from the Page nodes and finds pages by their own id or by a
 * chapter they hold.
 */
#include "Game/battle/campaign/config/QOR_ChapterPageList.h"

#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/helper/Lookup.h"

#include <algorithm>

bool QOR_ChapterPageList::readXmlNode(const QOR_XmlNode& node)
{
    m_pages = node.readNodesByName<QOR_ChapterPage>("Page");
    return true;
}

QOR_ChapterPage* QOR_ChapterPageList::queryPageById(u32 pageId) const
{
    return findBy(m_pages, &QOR_ChapterPage::getPageId, pageId);
}

// Asks the pages in their order, so the first one that holds the chapter wins.
QOR_ChapterPage* QOR_ChapterPageList::queryPageByChapterId(u32 chapterId) const
{
    const auto found = std::ranges::find_if(m_pages, [=](const auto& page) { return page->hasChapter(chapterId); });
    return found != m_pages.end() ? found->get() : nullptr;
}

QOR_ChapterData* QOR_ChapterPageList::queryChapterByID(u32 chapterId) const
{
    // A chapter on no page ends here as null.
    const QOR_ChapterPage* page = queryPageByChapterId(chapterId);
    return page ? page->queryChapterById(chapterId) : nullptr;
}
