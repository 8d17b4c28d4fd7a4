#pragma once

#include "Game/battle/campaign/config/QOR_ChapterData.h"

/// One picture of the campaign's map, with the chapters on it.
class QOR_ChapterPage : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    /// Its number within the list, from 1.
    u32 getPageId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    const std::string& getBackground() const { return m_background; }
    const std::string& getBattleBg() const { return m_battleBackground; }
    const std::string& getResource() const { return m_resource; }

    const RefList<QOR_ChapterData>& getChapters() const { return m_chapters; }
    /// Null when the page has no such chapter.
    QOR_ChapterData* queryChapterById(u32 chapterId) const;
    bool hasChapter(u32 chapterId) const { return queryChapterById(chapterId) != nullptr; }

private:
    u32 m_id = 0;
    std::string m_name;
    std::string m_description;
    std::string m_background;
    std::string m_battleBackground;
    std::string m_resource;
    RefList<QOR_ChapterData> m_chapters;
};
