/*
 * Holds the campaign's static tables. The page lists of all difficulties are read together by
 * load, while a chapter's stages are read the first time someone asks for them and kept until
 * destroy. Lookups go from list to page to chapter and give null as soon as one level is missing.
 * The returned pointers belong to this object, so callers must not use them after destroy unless
 * they hold a reference.
 */
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

using namespace campaign;

bool QOR_AbsolvedConfigure::load()
{
    const QOR_XmlFile file = QOR_XmlFile::create("config/chapter/chapter_group.xml");
    readPageList(file, "explore|normal", Difficulty::Normal);
    readPageList(file, "explore|diffcult", Difficulty::Hard);
    readPageList(file, "explore|elite", Difficulty::God);
    return true;
}

void QOR_AbsolvedConfigure::destroy()
{
    m_lists.clear();
    m_loadedChapters.clear();
}

void QOR_AbsolvedConfigure::readPageList(const QOR_XmlNode& file, std::string_view path, Difficulty list)
{
    // Only the first match counts. A missing path leaves the difficulty out, and queries for it
    // give null.
    if (const auto found = file.readNodesByName<QOR_ChapterPageList>(path); !found.empty())
        m_lists[list] = found.front();
}

QOR_ChapterPageList* QOR_AbsolvedConfigure::queryChapterPageList(Difficulty list) const
{
    const auto found = m_lists.find(list);
    return found != m_lists.end() ? found->second.get() : nullptr;
}

QOR_ChapterPage* QOR_AbsolvedConfigure::queryChapterPage(Difficulty list, u32 pageId) const
{
    const QOR_ChapterPageList* pages = queryChapterPageList(list);
    return pages ? pages->queryPageById(pageId) : nullptr;
}

QOR_ChapterData* QOR_AbsolvedConfigure::queryChapterData(Difficulty list, u32 pageId, u32 chapterId) const
{
    const QOR_ChapterPage* page = queryChapterPage(list, pageId);
    return page ? page->queryChapterById(chapterId) : nullptr;
}

QOR_ChapterData* QOR_AbsolvedConfigure::getChapterDataByChapterID(u32 chapterId) const
{
    // The chapter's ID alone determines its list and page.
    return queryChapterData(listOfChapter(chapterId), pageOfChapter(chapterId), chapterId);
}

QOR_ChapterData* QOR_AbsolvedConfigure::getChapterDataById(u32 chapterId, Difficulty list) const
{
    const QOR_ChapterPageList* pages = queryChapterPageList(list);
    return pages ? pages->queryChapterByID(chapterId) : nullptr;
}

QOR_ChapterDungeonData* QOR_AbsolvedConfigure::getChapterDungeonsID(u32 chapterId)
{
    if (auto* known = findBy(m_loadedChapters, &QOR_ChapterDungeonData::getChapterId, chapterId))
        return known;
    const auto stages = make<QOR_ChapterDungeonData>(chapterId);
    // A failed load is not remembered, so the next call for that chapter tries again.
    return stages->load() ? m_loadedChapters.emplace_back(stages).get() : nullptr;
}

QOR_DungeonTemplate* QOR_AbsolvedConfigure::getChapterDungeonDataById(u32 chapterId, u32 stageId)
{
    const QOR_ChapterDungeonData* stages = getChapterDungeonsID(chapterId);
    return stages ? stages->getDungeonDataByID(stageId) : nullptr;
}

std::optional<u32> QOR_AbsolvedConfigure::stageAfter(u32 stageId)
{
    const auto firstOfNext = [](u32 parentId) { return (parentId + 1) * kIdStep + 1; };
    const u32 chapterId = chapterOfStage(stageId);
    const u32 nextPageChapter = firstOfNext(chapterId / kIdStep);
    // Tries the next stage of the chapter, then the first of the next chapter, then the first of
    // the next page. If kIdStep were 100, stage 10210 of chapter 102 would try 10211, 10301 and
    // 20101. The order matters, as the first ID that exists wins. Each try may load a chapter's
    // stages.
    for (const u32 next : {stageId + 1, firstOfNext(chapterId), nextPageChapter * kIdStep + 1}) {
        if (getChapterDungeonDataById(chapterOfStage(next), next))
            return next;
    }
    return std::nullopt;
}
