/*
 * Loads the sign-in reward rows and their day limit from a config file, and looks a row up by its
 * day.
 */
#include "Game/commerce/sign/QOR_SignTomorrowData.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <algorithm>

bool QOR_SignTomorrowData::load()
{
    const QOR_XmlFile file = QOR_XmlFile::create("config/tomorrow_sign_reward.xml");
    // Cleared first, so that a reload without a limit node ends at 0 and not at the old value.
    m_dayLimit = 0;
    if (const auto limit = file.selectFirst("rewards|dayslimit"))
        limit->read("day", m_dayLimit);
    m_rewards = file.readNodesByName<QOR_SignTomorrowReward>("rewards|reward");
    return !file.getChilden().empty();
}

QOR_SignTomorrowReward* QOR_SignTomorrowData::getRewardBySignDay(int day) const
{
    const auto found = std::ranges::find(m_rewards, day, &QOR_SignTomorrowReward::getDay);
    return found == m_rewards.end() ? nullptr : found->get();
}
