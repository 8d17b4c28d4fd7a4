/*
 * Reads and empties the summary of the previous battle; the reads follow wire order.
 */
#include "Game/arena/boss/QOR_PreBattleRecord.h"

void QOR_PreBattleRecord::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    u16 maxHp = 0;
    buffer.readFields(m_rank, m_seconds);
    // If this read fails, m_maxHp keeps its earlier value.
    if (buffer.readFields(maxHp))
        m_maxHp = maxHp;
    m_entries.clear();
    m_strings.clear();
    m_entries = buffer.readList<QOR_PlayerBattleInfo>();
    m_strings = buffer.readList<std::string>();
}

void QOR_PreBattleRecord::clear()
{
    m_rank = 0;
    m_seconds = 0;
    m_maxHp = 0;
    m_entries.clear();
    m_strings.clear();
}
