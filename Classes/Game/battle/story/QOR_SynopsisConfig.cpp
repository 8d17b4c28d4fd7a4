/*
 * Loads the dialogues from two sections of one file into a single list and searches it in order,
 * so an entry under plots wins over one under battle with the same keys.
 */
#include "Game/battle/story/QOR_SynopsisConfig.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <algorithm>

bool QOR_SynopsisConfig::load()
{
    const auto file = QOR_XmlFile::create("config/story.xml");
    if (file.getChilden().empty())
        return false;
    // Comes after the check, so a failed reload keeps the old table.
    destroy();
    for (const std::string_view path : {"synopsis|plots", "synopsis|battle"})
        std::ranges::copy(file.readNodesByName<QOR_SynopsisItem>(path), std::back_inserter(m_items));
    return true;
}

const QOR_SynopsisItem* QOR_SynopsisConfig::querySynopsisItem(int dungeonId, int condition) const
{
    const auto found = std::ranges::find_if(m_items, [&](const auto& item) {
        return item->getDungeonID() == dungeonId && item->getCondition() == condition;
    });
    return found != m_items.end() ? found->get() : nullptr;
}
