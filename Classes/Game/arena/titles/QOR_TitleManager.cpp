/*
 * Loads the titles and their rewards from two config files and looks titles up by id. Loading
 * fails if either table is empty, and empty titles leave the rewards unread.
 */
#include "Game/arena/titles/QOR_TitleManager.h"

#include "Game/arena/titles/QOR_TitleReward.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_TitleManager::load()
{
    m_titles = readRows<QOR_TitleData>("config/arena_level.xml", "titles|title");
    if (m_titles.empty())
        return false;
    m_rewards = readRows<QOR_TitleReward>("config/arena_level_reward.xml", "titles|reward");
    return !m_rewards.empty();
}

void QOR_TitleManager::destroy()
{
    m_titles.clear();
}

QOR_TitleData* QOR_TitleManager::getTitleDataByID(u8 id) const
{
    return findBy(m_titles, &QOR_TitleData::getID, id);
}
