#pragma once

#include "Game/family/guild/QOR_FamilyConCost.h"
#include "Game/family/guild/QOR_FamilyConLog.h"

/// The hall: what the player may still contribute, the ways to do so and the latest contributions.
class QOR_FamilyHallInfo : public engine::Ref {
public:
    static constexpr std::size_t kLogLength = 10;

    virtual u8 getLeftBuildTimes() const { return m_leftBuildTimes; }
    virtual void setLeftBuildTimes(u8 times) { m_leftBuildTimes = times; }

    void readMsgBuffer(QOR_MsgBuffer& buffer);
    const RefList<QOR_FamilyConCost>& getCostList() const { return m_costs; }
    /// The newest first.
    const RefList<QOR_FamilyConLog>& getLogList() const { return m_logs; }
    /// Null when there is none.
    QOR_FamilyConCost* getCostDataByIndex(int index) const;
    /// Puts a copy first, dropping the last entry of a full log.
    void addSelfLog(const QOR_FamilyConLog& entry);

private:
    u8 m_leftBuildTimes = 0;
    RefList<QOR_FamilyConCost> m_costs;
    RefList<QOR_FamilyConLog> m_logs;
};
