#pragma once

#include "Game/battle/expedition/QOR_CrusadePageData.h"

/// The pages of the expedition's map, from the start of the road to its end.
class QOR_CrusadePageList : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        m_pages = node.readNodesByName<QOR_CrusadePageData>("Page");
        return true;
    }

    const RefList<QOR_CrusadePageData>& getPages() const { return m_pages; }

    /// Both count from 0. Null when there is no such stage.
    QOR_CrusadeChapterData* getChapter(std::size_t page, std::size_t place) const
    {
        if (page >= m_pages.size() || place >= m_pages[page]->getChapters().size())
            return nullptr;
        return m_pages[page]->getChapters()[place];
    }

private:
    RefList<QOR_CrusadePageData> m_pages;
};
