#pragma once

#include "Game/battle/campaign/config/QOR_ChapterPage.h"

/// The map pages of one difficulty. Its queries give null for what is not there.
class QOR_ChapterPageList : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    const RefList<QOR_ChapterPage>& getPages() const { return m_pages; }
    QOR_ChapterPage* queryPageById(u32 pageId) const;
    QOR_ChapterPage* queryPageByChapterId(u32 chapterId) const;
    QOR_ChapterData* queryChapterByID(u32 chapterId) const;

private:
    RefList<QOR_ChapterPage> m_pages;
};
