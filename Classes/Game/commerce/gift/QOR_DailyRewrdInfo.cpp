/*
 * Reads the goals of one kind and answers searches and counts over them. Reading also hands the
 * list's kind and value to each goal, which needs both to tell whether it can be claimed.
 */
#include "Game/commerce/gift/QOR_DailyRewrdInfo.h"

#include <algorithm>

using gift::EGiftType;

void QOR_DailyRewrdInfo::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_type, m_nowValue, m_entries);
    for (const auto& entry : m_entries) {
        entry->setType(m_type);
        entry->setNowValue(m_nowValue);
        // On day 3 the unclaimed goals of days 1 and 2 are marked, and day 3 stays as sent.
        if (m_type == EGiftType::LoginDays && !entry->getIsGet() && entry->getNeedValue() < m_nowValue)
            entry->setIsGet(true);
    }
}

void QOR_DailyRewrdInfo::replaceWith(const QOR_DailyRewrdInfo& other)
{
    m_type = other.m_type;
    m_nowValue = other.m_nowValue;
    m_entries = other.m_entries;
}

QOR_DailyRewrd* QOR_DailyRewrdInfo::getRewardByNeedValue(u32 need) const
{
    const auto found = std::ranges::find(m_entries, need, &QOR_DailyRewrd::getNeedValue);
    return found == m_entries.end() ? nullptr : found->get();
}

int QOR_DailyRewrdInfo::getUnGetCount() const
{
    // Counts goals not yet reached as well, unlike getEnableCount.
    return int(std::ranges::count_if(m_entries, [](const auto& entry) { return !entry->getIsGet(); }));
}

int QOR_DailyRewrdInfo::getEnableCount() const
{
    return int(std::ranges::count_if(m_entries, [](const auto& entry) { return entry->getEnable(); }));
}
