/*
 * Decodes a family member's record from a server message. QOR_FamilyInfoData keeps these records,
 * finds them by role id, and counts and sorts them by family title. The setters cover the
 * contribution figures and the family title; the other fields change only through a message or
 * copy.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One member of the player's own family.
class QOR_FamilyMemberData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // The fields follow each other in message order, so one added or moved here without the
        // same change in the message would shift the values behind it.
        buffer.readFields(m_roleId, m_roleName, m_contribution, m_leftContribution, m_contributionTimes, m_roleTitle,
                          m_isMale, m_isOnline, m_roleLv, m_power, m_familyTitle, m_roleHead, m_lastLogoutTime);
    }

    u32 getRoleID() const { return m_roleId; }
    const std::string& getRoleName() const { return m_roleName; }
    u32 getContribution() const { return m_contribution; }
    void setContribution(u32 value) { m_contribution = value; }
    /// What the member has left to spend in the family shop.
    u32 getLeftContribution() const { return m_leftContribution; }
    void setLeftContribution(u32 value) { m_leftContribution = value; }
    u32 getContributionTime() const { return m_contributionTimes; }
    void setContributionTime(u32 value) { m_contributionTimes = value; }
    /// The player's title in the game, not in the family.
    u8 getRoleTitle() const { return m_roleTitle; }
    u8 getIsMale() const { return m_isMale; }
    u8 getIsOnline() const { return m_isOnline; }
    u16 getRoleLv() const { return m_roleLv; }
    u64 getPower() const { return m_power; }
    u8 getFamilyTitle() const { return m_familyTitle; }
    void setFamilyTitle(u8 title) { m_familyTitle = title; }
    u32 getRoleHead() const { return m_roleHead; }
    u32 getLastLogouTime() const { return m_lastLogoutTime; }

    // Replaces the record in place, so the entry keeps its position in the member list and
    // pointers to it stay valid.
    void copy(const QOR_FamilyMemberData& other) { *this = other; }

private:
    u32 m_roleId = 0;
    std::string m_roleName;
    u32 m_contribution = 0;
    u32 m_leftContribution = 0;
    u32 m_contributionTimes = 0;
    u8 m_roleTitle = 0;
    u8 m_isMale = 0;
    u8 m_isOnline = 0;
    u16 m_roleLv = 0;
    u64 m_power = 0;
    // Starts at 3 because sort puts low titles first: a default of 0 would place an unfilled
    // record ahead of titles 1 and 2.
    u8 m_familyTitle = 3;
    u32 m_roleHead = 0;
    u32 m_lastLogoutTime = 0;
};
