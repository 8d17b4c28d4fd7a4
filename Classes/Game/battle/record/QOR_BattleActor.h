#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// A fighter of the built-in prologue.
struct DisplayRoleData {
    u32 typeId = 0;
    i8 position = 0;
    u64 hp = 0;
    u32 sp = 0;
    u8 rank = 0;
};

/// One fighter of a battle record, with the values that it starts with.
class QOR_BattleActor : public QOR_ServerData {
public:
    QOR_BattleActor() = default;
    /// Unhurt, and with its template's id for its own.
    explicit QOR_BattleActor(const DisplayRoleData& row);

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    u64 getPetId() const { return m_id; }
    u32 getPetTypeId() const { return m_typeId; }
    i8 getPetPos() const { return m_position; }
    u64 getPetHp() const { return m_hp; }
    u64 getPetMaxHp() const { return m_maxHp; }
    u32 getPetSp() const { return m_sp; }
    u8 getPetRank() const { return m_rank; }
    u16 getLevel() const { return m_level; }
    bool getIsRole() const { return m_typeId % 10 == 0; }

    /// Follows the replay; it is not on the wire.
    bool getDead() const { return m_dead; }
    void setDead(bool dead) { m_dead = dead; }

private:
    u64 m_id = 0;
    u32 m_typeId = 0;
    i8 m_position = 0;
    u64 m_hp = 0;
    u64 m_maxHp = 0;
    u32 m_sp = 0;
    u8 m_rank = 0;
    u16 m_level = 0;
    bool m_dead = false;
};
