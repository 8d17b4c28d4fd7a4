#pragma once

#include "Game/family/guild/QOR_FamilySignLog.h"

/// The sign-in building: today's sign-ins, when signing is allowed, the latest sign-ins and the costs.
class QOR_FamilySignInfo : public QOR_ServerData {
public:
    static constexpr std::size_t kLogLength = 10;

    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_signTimes, m_startTime, m_stopTime, m_canSignTime);
        m_logs = buffer.readList<QOR_FamilySignLog>();
        m_costs = buffer.readList<u32>();
    }

    u8 getSignTimes() const { return m_signTimes; }
    void setSignTimes(u8 times) { m_signTimes = times; }
    u32 getSignStartTime() const { return m_startTime; }
    u32 getSignStopTIme() const { return m_stopTime; }
    u32 getCanSignTime() const { return m_canSignTime; }
    void setCanSignTime(u32 time) { m_canSignTime = time; }
    /// The newest first.
    const RefList<QOR_FamilySignLog>& getLogList() const { return m_logs; }
    /// Entry i is the cost of sign-in i + 1; there are as many as may be made.
    std::vector<u32> getRegistCostList() const { return m_costs; }
    /// Puts the entry first, dropping the last one of a full log.
    void addSelfLog(RefPtr<QOR_FamilySignLog> entry)
    {
        if (m_logs.size() >= kLogLength)
            m_logs.pop_back();
        m_logs.insert(m_logs.begin(), std::move(entry));
    }

private:
    u8 m_signTimes = 0;
    u32 m_startTime = 0;
    u32 m_stopTime = 0;
    u32 m_canSignTime = 0;
    RefList<QOR_FamilySignLog> m_logs;
    std::vector<u32> m_costs;
};
