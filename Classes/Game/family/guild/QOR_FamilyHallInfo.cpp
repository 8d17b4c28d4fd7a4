/*
 * Decodes the hall's state from a message, finds a way to contribute by its index, and adds new
 * log entries at the front.
 */
#include "Game/family/guild/QOR_FamilyHallInfo.h"

#include "Game/core/helper/Lookup.h"

void QOR_FamilyHallInfo::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_leftBuildTimes);
    m_costs = buffer.readList<QOR_FamilyConCost>();
    m_logs = buffer.readList<QOR_FamilyConLog>();
}

QOR_FamilyConCost* QOR_FamilyHallInfo::getCostDataByIndex(int index) const
{
    for (const auto& cost : m_costs) {
        if (cost->getIndex() == index)
            return cost.get();
    }
    return nullptr;
}

void QOR_FamilyHallInfo::addSelfLog(const QOR_FamilyConLog& entry)
{
    // Removes a single entry before adding one, so a log of 10 stays at 10.
    if (m_logs.size() >= kLogLength)
        m_logs.pop_back();
    m_logs.insert(m_logs.begin(), make<QOR_FamilyConLog>(entry.getName(), entry.getAddCon()));
}
