/*
 * Decodes a join request from a server message: who asks, with level, power and title, when, and
 * the family id. There are no setters, so a request stays as the message gave it.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// Another player's request to join the own family.
class QOR_FamilyRequestData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // This order is the message's and differs from QOR_FamilyMemberData, where the power comes
        // after the title, so the two lists are not interchangeable.
        buffer.readFields(m_roleId, m_roleName, m_roleLv, m_power, m_requestTime, m_familyId, m_roleTitle, m_isMale,
                          m_roleHead);
    }

    u32 getRoleID() const { return m_roleId; }
    const std::string& getRoleName() const { return m_roleName; }
    u16 getRoleLv() const { return m_roleLv; }
    u64 getPower() const { return m_power; }
    u32 getRequestTime() const { return m_requestTime; }
    u32 getFamilyID() const { return m_familyId; }
    u8 getRoleTitle() const { return m_roleTitle; }
    u8 getIsMale() const { return m_isMale; }
    u32 getRoleHead() const { return m_roleHead; }

private:
    u32 m_roleId = 0;
    std::string m_roleName;
    u16 m_roleLv = 0;
    u64 m_power = 0;
    u32 m_requestTime = 0;
    u32 m_familyId = 0;
    u8 m_roleTitle = 0;
    u8 m_isMale = 0;
    u32 m_roleHead = 0;
};
