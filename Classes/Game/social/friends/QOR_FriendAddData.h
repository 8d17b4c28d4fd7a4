/*
 * Holds one pending request as the server sends it, for the requests page to sort by power and
 * show. It is filled in one go from a message and has no setters.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// A request to become friends, from another player.
class QOR_FriendAddData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // The order and the widths are those of the message; changing either shifts all that
        // follows.
        buffer.readFields(m_roleId, m_timeStamp, m_isMale, m_level, m_title, m_roleName, m_power, m_head);
    }

    u32 getRoleID() const { return m_roleId; }
    /// When it came.
    u32 getTimeStamp() const { return m_timeStamp; }
    bool getIsMale() const { return m_isMale != 0; }
    u8 getLevel() const { return m_level; }
    u8 getTitle() const { return m_title; }
    const std::string& getRoleName() const { return m_roleName; }
    u64 getPower() const { return m_power; }
    u32 getHead() const { return m_head; }

private:
    u32 m_roleId = 0;
    u32 m_timeStamp = 0;
    u8 m_isMale = 0;
    u8 m_level = 0;
    u8 m_title = 0;
    std::string m_roleName;
    u64 m_power = 0;
    u32 m_head = 0;
};
