#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// One player in a ranking list.
class QOR_RankingData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_rank, m_roleId, m_level, m_name, m_head, m_title, m_fightPower, m_stars, m_familyName);
    }

    /// 0 in the own entry of a player who is not in the list.
    u8 getRoleRank() const { return m_rank; }
    u32 getRoleID() const { return m_roleId; }
    u16 getRoleLevel() const { return m_level; }
    const std::string& getRoleName() const { return m_name; }
    u32 getHead() const { return m_head; }
    u8 getRoleTitle() const { return m_title; }
    u64 getRoleFightPower() const { return m_fightPower; }
    u64 getDungeonStarNum() const { return m_stars; }
    /// Empty for a player without a family.
    const std::string& getFamilyName() const { return m_familyName; }

private:
    u8 m_rank = 0;
    u32 m_roleId = 0;
    u16 m_level = 0;
    std::string m_name;
    u32 m_head = 0;
    u8 m_title = 0;
    u64 m_fightPower = 0;
    u64 m_stars = 0;
    std::string m_familyName;
};
