/*
 * Carries the head data of a stage's opponent from the server's message to the window that shows
 * it. It is read as the first part of an OpponentReply, before the lineup, and is only read from
 * afterwards.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// The player who guards a battle stage of the expedition.
class QOR_CrusadeCardIofoProtocol : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        // This is the order of the message, not a free choice: a field moved or left out here
        // would shift all those after it, including the lineup.
        buffer.readFields(m_roleId, m_roleName, m_title, m_head, m_fightPower, m_roleLevel, m_familyName);
    }

    u32 getRoleID() const { return m_roleId; }
    const std::string& getRoleName() const { return m_roleName; }
    u8 getTitle() const { return m_title; }
    u32 getHead() const { return m_head; }
    u64 getfightPower() const { return m_fightPower; }
    u16 getRoleLevel() const { return m_roleLevel; }
    /// Empty without a family.
    const std::string& getFamilyName() const { return m_familyName; }

private:
    u32 m_roleId = 0;
    std::string m_roleName;
    u8 m_title = 0;
    u32 m_head = 0;
    u64 m_fightPower = 0;
    u16 m_roleLevel = 0;
    std::string m_familyName;
};
