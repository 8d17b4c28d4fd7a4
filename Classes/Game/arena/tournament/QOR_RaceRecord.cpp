/*
 * Reads a match from parallel lists, one entry per round, and turns them into round records,
 * scores and ordered names. Records read through the list reader are dropped unless their lists
 * agree in length; the scoring methods check again, because a record can also be filled on its
 * own.
 */
#include "Game/arena/tournament/QOR_RaceRecord.h"

#include "Game/core/net/QOR_MsgBuffer.h"

#include <array>

void QOR_RaceRecord::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_atkNames, m_defNames, m_recordUids, m_atkRoleIds, m_defRoleIds, m_atkPowers, m_defPowers,
                      m_step, m_groupId, m_atkSexes, m_defSexes, m_atkTitles, m_defTitles, m_atkHeads, m_defHeads,
                      m_atkWon);
}

RefList<QOR_RaceRecord> QOR_RaceRecord::readRecords(QOR_MsgBuffer& buffer)
{
    RefList<QOR_RaceRecord> records = buffer.readList<QOR_RaceRecord>();
    // Dropping uneven records here spares callers that index the lists by round.
    std::erase_if(records, [](const auto& record) { return !record->isWellFormed(); });
    return records;
}

bool QOR_RaceRecord::isWellFormed() const
{
    // The record ids set the round count, and an empty record passes since all sizes are 0.
    const std::size_t rounds = getRounds();
    const std::array sizes{m_atkNames.size(),  m_defNames.size(),  m_atkRoleIds.size(), m_defRoleIds.size(),
                           m_atkPowers.size(), m_defPowers.size(), m_atkSexes.size(),   m_defSexes.size(),
                           m_atkTitles.size(), m_defTitles.size(), m_atkHeads.size(),   m_defHeads.size(),
                           m_atkWon.size()};
    return std::ranges::all_of(sizes, [rounds](std::size_t size) { return size == rounds; });
}

bool QOR_RaceRecord::resolvRaceRecord(RefList<QOR_RaceRoundRecord>& rounds) const
{
    if (!isWellFormed())
        return !rounds.empty();
    int atkWins = 0;
    int atkLosses = 0;
    // Entry 0 is the latest round, so counting down makes the scores grow in playing order. With
    // m_atkWon {1, 0, 1} the attacker and defender scores run 1:0, 1:1, 2:1.
    for (std::size_t i = getRounds(); i-- > 0;) {
        const bool atkWon = m_atkWon[i] != 0;
        ++(atkWon ? atkWins : atkLosses);
        rounds.push_back(make<QOR_RaceRoundRecord>(
            QOR_RaceRoundRecord::Side{m_atkNames[i], m_atkRoleIds[i], m_atkSexes[i] != 0, m_atkHeads[i], atkWins},
            QOR_RaceRoundRecord::Side{m_defNames[i], m_defRoleIds[i], m_defSexes[i] != 0, m_defHeads[i], atkLosses},
            atkWon, m_groupId, m_step, m_recordUids[i]));
    }
    return !rounds.empty();
}

int QOR_RaceRecord::getScore(int& first, int& second) const
{
    first = second = 0;
    if (!isWellFormed() || getRounds() == 0)
        return 0;
    const u32 player = m_atkRoleIds.front();
    for (std::size_t i = 0; i < m_atkWon.size(); ++i) {
        const bool attacked = m_atkRoleIds[i] == player;
        const bool atkWon = m_atkWon[i] != 0;
        // Sides may swap between rounds, so the player wins by attacking and winning or by
        // defending while the attacker loses. For attackers {A, B, A} and m_atkWon {1, 1, 0}, A
        // wins only entry 0, giving 1 and 2.
        if (attacked == atkWon)
            ++first;
    }
    const int rounds = int(m_atkWon.size());
    second = rounds - first;
    return rounds;
}

void QOR_RaceRecord::getName(std::string& leader, std::string& other) const
{
    int first = 0;
    int second = 0;
    getScore(first, second);
    leader = second < first ? getLatestAtkName() : getLatestDefName();
    other = second < first ? getLatestDefName() : getLatestAtkName();
}

void QOR_RaceRecord::getResult(int& high, int& low, std::string& leader, std::string& other) const
{
    int won = 0;
    int lost = 0;
    getScore(won, lost);
    // Being strict, this keeps the latest attacker first on a tie, unlike getName.
    const bool defenderLeads = won < lost;
    high = defenderLeads ? lost : won;
    low = defenderLeads ? won : lost;
    leader = defenderLeads ? getLatestDefName() : getLatestAtkName();
    other = defenderLeads ? getLatestAtkName() : getLatestDefName();
}
