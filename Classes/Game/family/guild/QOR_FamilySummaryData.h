/*
 * Carries one family's public details as a list or search reply delivers them; apart from the
 * apply flag, the values change only by reading a buffer.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One family of a list page or a search.
class QOR_FamilySummaryData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // The argument order is the order on the wire, not that of the members below: the notice
        // and apply flag come before the leader id, and the member limit comes after the icon.
        // Reordering the arguments would shift every later field.
        buffer.readFields(m_familyId, m_name, m_leaderName, m_memberNum, m_level, m_rank, m_notice, m_apply, m_leaderId,
                          m_iconId, m_memberNumMax, m_fightPower);
    }

    u32 getFamilyID() const { return m_familyId; }
    const std::string& getName() const { return m_name; }
    const std::string& getLeaderName() const { return m_leaderName; }
    u16 getMemberNum() const { return m_memberNum; }
    u8 getMemberNumMax() const { return m_memberNumMax; }
    u16 getLv() const { return m_level; }
    u32 getRank() const { return m_rank; }
    const std::string& getNotice() const { return m_notice; }
    u32 getIconID() const { return m_iconId; }
    /// 1 once the player has applied to it.
    u8 getApply() const { return m_apply; }
    // The join handler sets this after a successful application, so the list is right without a
    // new request.
    void setApply(u8 applied) { m_apply = applied; }
    u32 getLeaderID() const { return m_leaderId; }
    u32 getFightPower() const { return m_fightPower; }

private:
    u32 m_familyId = 0;
    std::string m_name;
    std::string m_leaderName;
    u16 m_memberNum = 0;
    u16 m_level = 0;
    u32 m_rank = 0;
    std::string m_notice;
    u8 m_apply = 0;
    u32 m_leaderId = 0;
    u32 m_iconId = 0;
    u8 m_memberNumMax = 0;
    u32 m_fightPower = 0;
};
