/*
 * Fills a ladder row in one of two ways: from the local role and formation, or from a server
 * message.
 */
#include "Game/arena/ladder/QOR_RankPvpData.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

RefPtr<QOR_RankPvpData> QOR_RankPvpData::createOwn(u16 rank)
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    const auto row = make<QOR_RankPvpData>();
    row->m_roleId = role.getRoleID();
    row->m_male = role.getIsMale();
    row->m_level = u8(role.getLevel());
    row->m_title = role.getTitle();
    row->m_name = role.getRoleName();
    row->m_rank = rank;
    // Without the formation function the power stays 0.
    if (const QOR_FunctionFormation* team = findFunction<QOR_FunctionFormation>())
        row->m_fightPower = team->getFightPower();
    return row;
}

void QOR_RankPvpData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // The order and the member types are the wire format, so changing either shifts every later
    // field.
    buffer.readFields(m_roleId, m_male, m_level, m_title, m_name, m_fightPower, m_rank, m_head);
}
