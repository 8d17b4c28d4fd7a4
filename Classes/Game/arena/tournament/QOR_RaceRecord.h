#pragma once

#include "Game/arena/tournament/QOR_RaceRoundRecord.h"
#include "Game/core/net/QOR_ServerData.h"

/// One match of the tournament: one or more rounds, each a battle of its own. Entry 0 of each list is the latest
/// round, the last entry the earliest.
class QOR_RaceRecord : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// A counted list of records, less those whose lists do not have one entry per round.
    static RefList<QOR_RaceRecord> readRecords(QOR_MsgBuffer& buffer);
    /// Every list has one entry per round.
    bool isWellFormed() const;
    std::size_t getRounds() const { return m_recordUids.size(); }

    // Of the earliest round; zeros and empty names for a record without rounds.
    std::string getAtkName() const { return lastOf(m_atkNames); }
    std::string getDefName() const { return lastOf(m_defNames); }
    u32 getAtkRoleId() const { return lastOf(m_atkRoleIds); }
    u32 getDefRoleId() const { return lastOf(m_defRoleIds); }
    u64 getAtkFightPower() const { return lastOf(m_atkPowers); }
    u64 getDefFightPower() const { return lastOf(m_defPowers); }
    bool getAtkIsMale() const { return lastOf(m_atkSexes) != 0; }
    bool getDefIsMale() const { return lastOf(m_defSexes) != 0; }
    u8 getAtkTitle() const { return lastOf(m_atkTitles); }
    u8 getDefTitle() const { return lastOf(m_defTitles); }
    u32 getAtkHead() const { return lastOf(m_atkHeads); }
    u32 getDefHead() const { return lastOf(m_defHeads); }

    // Of the latest round; zeros and empty names unless every list has one entry per round.
    std::string getLatestAtkName() const { return firstOf(m_atkNames); }
    std::string getLatestDefName() const { return firstOf(m_defNames); }
    bool getLatestAtkWon() const { return firstOf(m_atkWon) != 0; }
    /// 0 for a record without rounds, which cannot be replayed.
    u64 getLatestRecordUid() const { return firstOf(m_recordUids); }

    u8 getStep() const { return m_step; }
    u8 getGroupId() const { return m_groupId; }
    /// The server time at which an open match is decided; not on the wire.
    u32 getTimeOut() const { return m_timeOut; }
    void setTimeOut(u32 time) { m_timeOut = time; }

    /// Appends one round record per round, the earliest first, with scores that follow the sides of each round.
    /// Whether `rounds` then holds any.
    bool resolvRaceRecord(RefList<QOR_RaceRoundRecord>& rounds) const;
    /// The number of rounds; `first` counts those won by the attacker of the latest round, `second` the rest.
    int getScore(int& first, int& second) const;
    /// The names ordered by the score; a tie puts the latest round's defender first.
    void getName(std::string& leader, std::string& other) const;
    /// Scores and names ordered by the score; a tie puts the latest round's attacker first.
    void getResult(int& high, int& low, std::string& leader, std::string& other) const;

private:
    template <class T>
    static T lastOf(const std::vector<T>& list)
    {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    T firstOf(const std::vector<T>& list) const
    {
        return list.empty() || !isWellFormed() ? T{} : list.front();
    }

    std::vector<std::string> m_atkNames;
    std::vector<std::string> m_defNames;
    std::vector<u64> m_recordUids;
    std::vector<u32> m_atkRoleIds;
    std::vector<u32> m_defRoleIds;
    std::vector<u64> m_atkPowers;
    std::vector<u64> m_defPowers;
    u8 m_step = 0;
    u8 m_groupId = 0;
    std::vector<u8> m_atkSexes;
    std::vector<u8> m_defSexes;
    std::vector<u8> m_atkTitles;
    std::vector<u8> m_defTitles;
    std::vector<u32> m_atkHeads;
    std::vector<u32> m_defHeads;
    std::vector<u8> m_atkWon;
    u32 m_timeOut = 0;
};

/// A match of the final bracket: the position that its winner takes, 9 to 15.
class QOR_RaceRecordWithPos : public QOR_RaceRecord {
public:
    explicit QOR_RaceRecordWithPos(u8 position) : m_pos(position) {}

    u8 getPos() const { return m_pos; }

private:
    u8 m_pos;
};
