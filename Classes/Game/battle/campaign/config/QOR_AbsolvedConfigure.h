#pragma once

#include "Game/battle/campaign/config/QOR_ChapterDungeonData.h"
#include "Game/battle/campaign/config/QOR_ChapterPageList.h"
#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_Singleton.h"

#include <map>
#include <optional>

/// The campaign's pages, chapters and stages. A chapter's stages are read when they are first asked for.
/// The queries give null for what is not there.
class QOR_AbsolvedConfigure : public QOR_NativeData {
public:
    using Difficulty = campaign::Difficulty;

    bool load() override;
    void destroy() override;

    QOR_ChapterPageList* queryChapterPageList(Difficulty list) const;
    QOR_ChapterPage* queryChapterPage(Difficulty list, u32 pageId) const;
    QOR_ChapterData* queryChapterData(Difficulty list, u32 pageId, u32 chapterId) const;
    /// Looks on the page that the id names.
    QOR_ChapterData* getChapterDataByChapterID(u32 chapterId) const;
    /// Looks on every page of the list.
    QOR_ChapterData* getChapterDataById(u32 chapterId, Difficulty list) const;

    QOR_ChapterDungeonData* getChapterDungeonsID(u32 chapterId);
    QOR_DungeonTemplate* getChapterDungeonDataById(u32 chapterId, u32 stageId);
    /// The next stage of the chapter, or else the first of the next chapter, or else of the next page.
    std::optional<u32> stageAfter(u32 stageId);

private:
    void readPageList(const QOR_XmlNode& file, std::string_view path, Difficulty list);

    std::map<Difficulty, RefPtr<QOR_ChapterPageList>> m_lists;
    RefList<QOR_ChapterDungeonData> m_loadedChapters;
};
