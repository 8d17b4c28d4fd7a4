/*
 * Reads one map page with the chapter nodes nested in it and finds a chapter among them by id. A
 * page therefore knows only its own chapters, which hasChapter relies on.
 */
#include "Game/battle/campaign/config/QOR_ChapterPage.h"

#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/helper/Lookup.h"

bool QOR_ChapterPage::readXmlNode(const QOR_XmlNode& node)
{
    node.read("id", m_id);
    node.read("name", m_name);
    node.read("description", m_description);
    node.read("bg", m_background);
    node.read("battlebg", m_battleBackground);
    node.read("Resource", m_resource);
    m_chapters = node.readNodesByName<QOR_ChapterData>("chapter");
    return true;
}

QOR_ChapterData* QOR_ChapterPage::queryChapterById(u32 chapterId) const
{
    return findBy(m_chapters, &QOR_ChapterData::getChapterId, chapterId);
}
