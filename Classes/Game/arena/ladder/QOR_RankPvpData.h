#pragma once

#include "Game/core/net/QOR_ServerData.h"

#include <string>

/// One player on the arena's ladder. Rank 1 is the best.
class QOR_RankPvpData : public QOR_ServerData {
public:
    /// The player's own row, for a list that lacks it.
    static RefPtr<QOR_RankPvpData> createOwn(u16 rank);

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u32 getRoleID() const { return m_roleId; }
    bool getIsMale() const { return m_male; }
    u8 getRoleLevel() const { return m_level; }
    u8 getRoleTitle() const { return m_title; }
    const std::string& getRoleName() const { return m_name; }
    u64 getRoleFightPower() const { return m_fightPower; }
    u16 getRoleRank() const { return m_rank; }
    u32 getHead() const { return m_head; }
    bool getCanFight() const { return m_canFight; }
    void setCanFight(bool canFight) { m_canFight = canFight; }

private:
    u32 m_roleId = 0;
    bool m_male = false;
    u8 m_level = 0;
    u8 m_title = 0;
    std::string m_name;
    u64 m_fightPower = 0;
    u16 m_rank = 0;
    u32 m_head = 0;
    bool m_canFight = false;
};
