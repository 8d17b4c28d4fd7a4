/*
 * Fills a fighter's starting values from a message or a prologue row, and prints them.
 */
#include "Game/battle/record/QOR_BattleActor.h"

#include "Engine/base/Log.h"

#include <ostream>

// The level stays 0 and the fighter alive, since the row has neither value.
QOR_BattleActor::QOR_BattleActor(const DisplayRoleData& row)
    : m_id(row.typeId), m_typeId(row.typeId), m_position(row.position), m_hp(row.hp), m_maxHp(row.hp), m_sp(row.sp),
      m_rank(row.rank)
{}

void QOR_BattleActor::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // The order of the fields is the layout of the message and must not change on its own.
    buffer.readFields(m_id, m_typeId, m_position, m_hp, m_maxHp, m_sp, m_rank, m_level);
    engine::log::debug("typeID:{}", m_typeId);
}

void QOR_BattleActor::print(std::ostream& out) const
{
    out << fmt::format("m_nPetId={}\tm_nPetTypeId={}\tm_nPetPos={}\tm_nPetHp={}\tm_nPetHpMax={}\tm_nPetSp={}\t"
                       "m_nPetRank={}\n",
                       m_id, m_typeId, m_position, m_hp, m_maxHp, m_sp, m_rank);
}
