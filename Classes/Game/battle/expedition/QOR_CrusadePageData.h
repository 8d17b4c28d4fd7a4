/*
 * Reads a page's number, pictures and stages from the client's XML table and hands them out
 * unchanged.
 */
#pragma once

#include "Game/battle/expedition/QOR_CrusadeChapterData.h"
#include "Game/core/config/QOR_XmlNode.h"

/// One page of the expedition's map, with the stages drawn on it.
class QOR_CrusadePageData : public QOR_ClientData {
public:
    // Reports success whatever the node contains.
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("bg", m_background);
        node.read("Resource", m_resource);
        m_chapters = node.readNodesByName<QOR_CrusadeChapterData>("chapter");
        return true;
    }

    int getPageId() const { return m_id; }
    const std::string& getBackground() const { return m_background; }
    const std::string& getResource() const { return m_resource; }
    const RefList<QOR_CrusadeChapterData>& getChapters() const { return m_chapters; }

private:
    int m_id = 0;
    std::string m_background;
    std::string m_resource;
    // The order counts: QOR_CrusadePageList::getChapter picks a stage by its index here, and
    // QOR_CrusadeNodePage draws earlier entries above later ones.
    RefList<QOR_CrusadeChapterData> m_chapters;
};
