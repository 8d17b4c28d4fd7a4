/*
 * Decodes a board line from a server message: name, level, family title and contribution, in that
 * order. There are no setters, so the values change only when another message is read.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One line of a contribution board.
class QOR_FamilyBoardData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_roleName, m_roleLv, m_familyTitle, m_contribution);
    }

    const std::string& getRoleName() const { return m_roleName; }
    u16 getRoleLv() const { return m_roleLv; }
    u8 getFamilyTitle() const { return m_familyTitle; }
    u32 getContri() const { return m_contribution; }

private:
    std::string m_roleName;
    u16 m_roleLv = 0;
    u8 m_familyTitle = 0;
    u32 m_contribution = 0;
};
