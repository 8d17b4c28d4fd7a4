#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// A player on a position of the final bracket.
class QOR_RacePos : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_roleId, m_name, m_sex, m_title, m_head, m_pos);
    }

    /// 0 for a position that nobody holds.
    u32 getRoleId() const { return m_roleId; }
    const std::string& getRoleName() const { return m_name; }
    bool getIsMale() const { return m_sex != 0; }
    u8 getTitle() const { return m_title; }
    u32 getHead() const { return m_head; }
    u8 getPos() const { return m_pos; }

private:
    u32 m_roleId = 0;
    std::string m_name;
    u8 m_sex = 0;
    u8 m_title = 0;
    u32 m_head = 0;
    u8 m_pos = 0;
};
