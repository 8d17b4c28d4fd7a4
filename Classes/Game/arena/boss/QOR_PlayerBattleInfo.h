#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// One player's entry in a damage list of the world boss.
class QOR_PlayerBattleInfo : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_name, m_damage); }

    /// Not on the wire: the place in a ranked list, set by its reader.
    u8 getRank() const { return m_rank; }
    void setRank(u8 rank) { m_rank = rank; }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    i64 getDamageValue() const { return m_damage; }
    void setDamageValue(i64 damage) { m_damage = damage; }

private:
    u8 m_rank = 0;
    std::string m_name;
    i64 m_damage = 0;
};
