#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// A player offered for adding: a suggestion, or the result of a search.
class QOR_StrangeFriend : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_roleId, m_isMale, m_level, m_title, m_roleName, m_power, m_logoutTime);
        buffer.next<std::string>();
        buffer.readFields(m_head, m_addStatus);
    }

    u32 getRoleID() const { return m_roleId; }
    bool getIsMale() const { return m_isMale != 0; }
    u8 getLevel() const { return m_level; }
    u8 getTitle() const { return m_title; }
    const std::string& getRoleName() const { return m_roleName; }
    u64 getPower() const { return m_power; }
    u32 getLogoutTime() const { return m_logoutTime; }
    u32 getHead() const { return m_head; }
    /// 1 while a request may be sent, 2 once it has been.
    u8 getAddStatus() const { return m_addStatus; }
    void setAddStatus(u8 status) { m_addStatus = status; }

private:
    u32 m_roleId = 0;
    u8 m_isMale = 0;
    u8 m_level = 0;
    u8 m_title = 0;
    std::string m_roleName;
    u64 m_power = 0;
    u32 m_logoutTime = 0;
    u32 m_head = 0;
    u8 m_addStatus = 0;
};
